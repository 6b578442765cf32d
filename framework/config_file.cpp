#include "framework/config_file.h"

#include <cstring>
#include <type_traits>

#include "framework/error_codes.h"
#include "framework/text_file.h"
#include "support/logging.h"
#include "support/platform/os.h"

namespace tf = orbi::textfile;

namespace {

constexpr char kHeaderSection[] = "[Kamerasektion]\n";
constexpr std::uint32_t kPortLetters = Fg_ConfigFileParser::kPortCount;

// Room for kept lines: a full block goes to the stream. Large enough that a file of up to a few
// thousand keys takes one write (each costs a system call), below the size from which the C library
// maps memory for a block and hands it back when freed, so that the memory stays with the process
// from one save to the next instead of being faulted in again.
constexpr std::size_t kKeptBlockBytes = std::size_t{120} * 1024;

// Copies text to out with every "\n" as "\r\n"; the end of the copy.
char* copyLines(char* out, std::string_view text) {
    for (const char c : text) {
        if (c == '\n') *out++ = '\r';
        *out++ = c;
    }
    return out;
}

// A value as a double; text that is no number reads as zero.
void readDouble(std::string_view text, double* out) {
    if (!tf::parseDouble(text, out)) *out = 0.0;
}

// Copies text into out, cut to outSize bytes with the terminator.
void copyOut(std::string_view text, char* out, std::size_t outSize) {
    if (out == nullptr || outSize == 0) return;
    std::size_t length = text.size() < outSize ? text.size() : outSize - 1;
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

// "[Port A]" to "[Port Z]", made once.
struct PortSections {
    char names[kPortLetters][9] = {};
    constexpr PortSections() {
        for (std::uint32_t i = 0; i < kPortLetters; ++i) {
            const char name[] = "[Port A]";
            for (std::size_t k = 0; k < sizeof name; ++k) names[i][k] = name[k];
            names[i][6] = static_cast<char>('A' + i);
        }
    }
};
constexpr PortSections kPortSections;

// Empty for a port without a section.
std::string_view portSection(std::int32_t port) {
    std::uint32_t index = static_cast<std::uint32_t>(port);
    return index < kPortLetters ? std::string_view(kPortSections.names[index], 8) : std::string_view();
}

}  // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(orbi::tools::logging::LegacyLogFile* log, const char* fileName,
                                         bool readOnly)
    : log_(log) {
    // A file that is only read is read in one block straight from its descriptor: a stream would
    // cost one more question to the system to set up.
    if (checkFileType(fileName)) {
        if (readOnly)
            descriptor_ = tf::openDescriptorForRead(fileName, &size_);
        else
            file_ = tf::openForRead(fileName, false, &size_);
    }
    // The file is read in one block and written in blocks of kept lines: a stream buffer would only
    // copy them once more, and setting it up asks the system about the file again.
    if (file_ != nullptr) std::setvbuf(file_, nullptr, _IONBF, 0);
    fresh_ = isOpen();
    if (isOpen() || log_ == nullptr) return;
    // Only a failed open asks why, so that a file that opens is opened once.
    log_->error(checkFileType(fileName) && checkFileExist(fileName) ? "Config File: fopen failed"
                                                                    : "Config File is Invalid");
}

Fg_ConfigFileParser::~Fg_ConfigFileParser() {
    // Only close() puts a saved file in place: a parser left any other way, by a thrown code among
    // them, leaves the old file as it was.
    if (saving_.active()) {
        saving_.abandon();
        file_ = nullptr;
        keptSize_ = 0;
    }
    close();
}

bool Fg_ConfigFileParser::checkFileType(const char* fileName) {
    return fileName != nullptr && std::strstr(fileName, ".tcf") != nullptr;
}

bool Fg_ConfigFileParser::checkFileExist(const char* fileName) {
    return tf::canOpenForReading(fileName);
}

std::size_t Fg_ConfigFileParser::textRoom(const char* key) {
    // key, "='", the text, "';" and the line end within one line piece
    const std::size_t keyLength = key != nullptr ? std::strlen(key) : tf::kMaxPiece;
    return keyLength + 5 < tf::kMaxPiece ? tf::kMaxPiece - keyLength - 5 : 0;
}

bool Fg_ConfigFileParser::canStoreText(const char* key, const char* text) {
    if (key == nullptr || text == nullptr) return false;
    return std::strpbrk(text, "\r\n") == nullptr && std::strlen(text) <= textRoom(key);
}

bool Fg_ConfigFileParser::readsBackCut(const char* text) {
    return text != nullptr && std::strpbrk(text, "'=;") != nullptr;
}

std::string Fg_ConfigFileParser::portSectionName(std::int32_t port) {
    return std::string(portSection(port));
}

bool Fg_ConfigFileParser::setSaveFile(const char* fileName) {
    if (!checkFileType(fileName)) return false;
    close();
    writeFailed_ = false;
    // Where no new file can be made beside it, an existing file is written in place, all at once:
    // its lines are then kept until close().
    if (!saving_.begin(fileName, true)) return false;
    file_ = saving_.stream();
    // Kept lines reach the stream in whole blocks: a stream buffer would only copy them once more.
    if (file_ != nullptr) std::setvbuf(file_, nullptr, _IONBF, 0);
    return true;
}

char* Fg_ConfigFileParser::keepRoom(std::size_t length) {
    indexed_ = false;
    fresh_ = false;
    if (keptCapacity_ - keptSize_ < length && keptSize_ != 0 && file_ != nullptr) writeKept();
    if (keptCapacity_ - keptSize_ < length) growKept(length);
    return kept_.get() + keptSize_;
}

void Fg_ConfigFileParser::growKept(std::size_t length) {
    std::size_t capacity = keptCapacity_ == 0 ? kKeptBlockBytes : keptCapacity_ * 2;
    while (capacity - keptSize_ < length) capacity *= 2;
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (keptSize_ != 0) std::memcpy(grown.get(), kept_.get(), keptSize_);
    kept_ = std::move(grown);
    keptCapacity_ = capacity;
}

void Fg_ConfigFileParser::write(std::string_view text) {
    if (!writable()) {
        writeFailed_ = true;
        return;
    }
    char* start = keepRoom(2 * text.size());
    keptSize_ += static_cast<std::size_t>(copyLines(start, text) - start);
}

char* Fg_ConfigFileParser::beginLine(const char* key, std::size_t valueRoom) {
    if (!writable() || key == nullptr) {
        writeFailed_ = true;
        return nullptr;
    }
    const std::string_view keyText(key);
    // Every character of key may become two; "=" and ";" with the line end take four.
    char* end = copyLines(keepRoom(2 * keyText.size() + valueRoom + 4), keyText);
    *end++ = '=';
    return end;
}

void Fg_ConfigFileParser::endLine(char* end) {
    *end++ = ';';
    *end++ = '\r';
    *end++ = '\n';
    keptSize_ = static_cast<std::size_t>(end - kept_.get());
}

void Fg_ConfigFileParser::writeLine(const char* key, std::string_view text, bool quoted) {
    // Every character of text may become two, and the quotes take two more.
    char* end = beginLine(key, 2 * text.size() + 2);
    if (end == nullptr) return;
    if (quoted) *end++ = '\'';
    end = copyLines(end, text);
    if (quoted) *end++ = '\'';
    endLine(end);
}

bool Fg_ConfigFileParser::writeKept() const {
    if (keptSize_ == 0) return true;
    // The kept text already has its "\r\n" line ends.
    if (file_ == nullptr || std::fwrite(kept_.get(), 1, keptSize_, file_) != keptSize_ ||
        std::ferror(file_) != 0) {
        writeFailed_ = true;
    }
    keptSize_ = 0;
    return !writeFailed_;
}

bool Fg_ConfigFileParser::writeFailed() const {
    // The stream reports a failed write only once the bytes reach the file.
    if (keptSize_ != 0 && file_ != nullptr && (!writeKept() || std::fflush(file_) != 0)) writeFailed_ = true;
    return writeFailed_;
}

void Fg_ConfigFileParser::writeConfigFileHeader() {
    write(kHeaderSection);
    write("\nConfigFileVersion=2.0;\n");
}

void Fg_ConfigFileParser::writeConfigFile(const char* key, const char* text) {
    if (!canStoreText(key, text)) {
        writeFailed_ = true;
        return;
    }
    writeLine(key, text, true);
}

void Fg_ConfigFileParser::writeConfigFileValue(const char* key, const char* text) {
    if (text == nullptr) {
        writeFailed_ = true;
        return;
    }
    writeLine(key, text, false);
}

void Fg_ConfigFileParser::writeConfigFileIntKey(const char* key, std::int32_t value) {
    writeConfigFileUInt64Key(key, std::int64_t{value});
}

// Numbers hold no line break: they are written where the line keeps them.
void Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, std::uint64_t value) {
    if (char* valueAt = beginLine(key, tf::kNumberChars)) endLine(tf::writeUInt(value, valueAt));
}

void Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, std::int64_t value) {
    if (char* valueAt = beginLine(key, tf::kNumberChars)) endLine(tf::writeInt(value, valueAt));
}

void Fg_ConfigFileParser::wrtiteConfigFileDoubleKey(const char* key, double value) {
    if (char* valueAt = beginLine(key, tf::kNumberChars)) endLine(tf::writeDouble(value, valueAt));
}

void Fg_ConfigFileParser::writePortHeader(std::int32_t port) {
    std::string_view section = portSection(port);
    if (section.empty()) {
        writeFailed_ = true;
        return;
    }
    write("\n");
    write(section);
    write("\n");
}

bool Fg_ConfigFileParser::close() {
    bool closed = true;
    if (saving_.active()) {
        // The kept lines go with the commit, which writes a file in place all at once.
        const std::string_view rest(kept_.get(), writeFailed_ ? 0 : keptSize_);
        keptSize_ = 0;
        closed = !writeFailed_ && saving_.commit(rest);
        saving_.abandon();
    } else {
        writeKept();
        closed = tf::closeStream(file_);
    }
    file_ = nullptr;
    if (descriptor_ >= 0) orbi::os::closeDescriptor(descriptor_);
    descriptor_ = -1;
    fresh_ = false;
    indexed_ = false;
    index_.clear();
    return closed && !writeFailed_;
}

tf::ConfigKeyIndex& Fg_ConfigFileParser::readKeyIndex() {
    // Lines kept for this stream belong in what is read back.
    if (keptSize_ != 0 && file_ != nullptr && writeKept()) std::fflush(file_);
    const std::size_t size = static_cast<std::size_t>(size_);
    // A descriptor is read once, from the file's start.
    const bool loaded =
        descriptor_ >= 0 ? fresh_ && index_.load(descriptor_, size) : index_.load(file_, fresh_, size);
    if (!loaded) index_.clear();
    fresh_ = false;
    indexed_ = true;
    for (std::size_t& piece : portSectionPieces_) piece = kUnknownPiece;
    return index_;
}

inline bool Fg_ConfigFileParser::findValue(std::string_view section, std::string_view key,
                                           std::string_view* value, std::int32_t port, bool* plain) {
    if (!isOpen()) return false;
    tf::ConfigKeyIndex& index = keyIndex();
    std::size_t sectionPiece = tf::ConfigKeyIndex::npos;
    if (port >= 0 && static_cast<std::uint32_t>(port) < kPortLetters) {
        std::size_t& known = portSectionPieces_[static_cast<std::size_t>(port)];
        if (known == kUnknownPiece) known = index.firstPieceHolding(section);
        sectionPiece = known;
    } else {
        sectionPiece = index.firstPieceHolding(section);
    }
    bool plainValue = true;
    if (!index.firstKeyValueAfter(key, sectionPiece, value, &plainValue)) return false;
    if (plain != nullptr) *plain = plainValue;
    return true;
}

std::int32_t Fg_ConfigFileParser::parseKeyFromLine(const char* key, char* out, std::size_t outSize) {
    if (key == nullptr) return -1;
    if (isOpen()) {
        tf::ConfigKeyIndex& index = keyIndex();
        std::size_t found = index.firstPieceHolding(key);
        if (found != tf::ConfigKeyIndex::npos) {
            copyOut(tf::secondToken(std::string(index.piece(found)), "='"), out, outSize);
            return 0;
        }
    }
    copyOut(tf::kMissingMarker, out, outSize);
    return ERR_KEY_NOT_FOUND;
}

std::int32_t Fg_ConfigFileParser::parseKey(const char* section, const char* key, char* out,
                                           std::size_t outSize) {
    if (key == nullptr) return -1;
    std::string_view value;
    if (section != nullptr && findValue(section, key, &value)) {
        copyOut(value, out, outSize);
        return 0;
    }
    copyOut(tf::kMissingMarker, out, outSize);
    return ERR_KEY_NOT_FOUND;
}

std::int32_t Fg_ConfigFileParser::parseKeyFromPort(std::int32_t port, const char* key, char* out,
                                                   std::size_t outSize) {
    if (key == nullptr) return -1;
    std::string_view section = portSection(port);
    std::string_view value;
    if (!section.empty() && findValue(section, key, &value, port)) {
        copyOut(value, out, outSize);
        return 0;
    }
    copyOut(tf::kMissingMarker, out, outSize);
    return ERR_KEY_NOT_FOUND;
}

template <typename T>
std::int32_t Fg_ConfigFileParser::parseTypedKey(std::string_view section, const char* key, T* out,
                                                std::int32_t port) {
    if (key == nullptr) return -1;
    std::string_view found;
    bool plain = false;
    if (!findValue(section, key, &found, port, &plain)) return -1;
    // A plain value is read where it stands: it reads as its copy would.
    if constexpr (std::is_same_v<T, double>) {
        if (plain) {
            if (out != nullptr) readDouble(found, out);
            return 0;
        }
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        if (plain) {
            if (out != nullptr) *out = tf::parseDecimalInt32(found);
            return 0;
        }
    }
    char value[kValueBufferSize];
    copyOut(found, value, sizeof value);
    if (!plain) {
        // The value as the buffer holds it: cut to its size and at a zero byte.
        found = found.substr(0, sizeof value - 1);
        if (const void* zero = std::memchr(found.data(), '\0', found.size()); zero != nullptr)
            found = found.substr(0, static_cast<std::size_t>(static_cast<const char*>(zero) - found.data()));
        // A value that holds the missing-key marker reads as missing.
        if (found.find(tf::kMissingMarker) != std::string_view::npos) return -1;
    }
    if (out == nullptr) return 0;
    if constexpr (std::is_same_v<T, double>)
        getDoubleValue(value, out);
    else
        getIntValue(value, out);
    return 0;
}

template <typename T>
std::int32_t Fg_ConfigFileParser::parseTypedKeyFromPort(std::int32_t port, const char* key, T* out) {
    if (key == nullptr) return -1;
    std::string_view section = portSection(port);
    return section.empty() ? -1 : parseTypedKey(section, key, out, port);
}

template <typename Int>
std::int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, Int* out) {
    return section == nullptr ? -1 : parseTypedKey(section, key, out);
}

std::int32_t Fg_ConfigFileParser::parseDoubleKey(const char* section, const char* key, double* out) {
    return section == nullptr ? -1 : parseTypedKey(section, key, out);
}

std::int32_t Fg_ConfigFileParser::parseIntKeyFromHeader(const char* key, std::int32_t* out) {
    return parseTypedKey(kHeaderSection, key, out);
}

template <typename Int>
std::int32_t Fg_ConfigFileParser::parseIntKeyFromPort(std::int32_t port, const char* key, Int* out) {
    return parseTypedKeyFromPort(port, key, out);
}

std::int32_t Fg_ConfigFileParser::parseDoubleKeyFromPort(std::int32_t port, const char* key, double* out) {
    return parseTypedKeyFromPort(port, key, out);
}

template std::int32_t Fg_ConfigFileParser::parseIntKey(const char*, const char*, std::int32_t*);
template std::int32_t Fg_ConfigFileParser::parseIntKey(const char*, const char*, std::uint64_t*);
template std::int32_t Fg_ConfigFileParser::parseIntKey(const char*, const char*, std::int64_t*);
template std::int32_t Fg_ConfigFileParser::parseIntKeyFromPort(std::int32_t, const char*, std::int32_t*);
template std::int32_t Fg_ConfigFileParser::parseIntKeyFromPort(std::int32_t, const char*, std::uint64_t*);
template std::int32_t Fg_ConfigFileParser::parseIntKeyFromPort(std::int32_t, const char*, std::int64_t*);

std::int32_t Fg_ConfigFileParser::getIntValue(const char* text, std::int32_t* out) {
    *out = tf::parseDecimalInt32(text);
    return 0;
}

std::int32_t Fg_ConfigFileParser::getIntValue(const char* text, std::uint64_t* out) {
    tf::parseUInt64(text, out);
    return 0;
}

std::int32_t Fg_ConfigFileParser::getIntValue(const char* text, std::int64_t* out) {
    tf::parseInt64(text, out);
    return 0;
}

std::int32_t Fg_ConfigFileParser::getDoubleValue(const char* text, double* out) {
    readDouble(text, out);
    return 0;
}
