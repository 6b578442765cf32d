#include "framework/config_file.h"

#include <cstring>
#include <type_traits>

#include "framework/error_codes.h"
#include "framework/text_file.h"
#include "support/logging.h"

namespace tf = orbi::textfile;

namespace {

constexpr char kHeaderSection[] = "[Kamerasektion]\n";

bool isValueDelimiter(char c) {
    return c == '=' || c == ';' || c == '\'';
}

// Copies text into out, cut to outSize bytes with the terminator.
void copyOut(const std::string& text, char* out, std::size_t outSize) {
    if (out == nullptr || outSize == 0) return;
    std::size_t length = text.size() < outSize ? text.size() : outSize - 1;
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

bool startsWithKey(const std::string& piece, const char* key, std::size_t keyLength) {
    return piece.size() > keyLength && piece.compare(0, keyLength, key) == 0 && piece[keyLength] == '=';
}

}  // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(orbi::tools::logging::LegacyLogFile* log, const char* fileName,
                                         bool readOnly)
    : log_(log) {
    if (!checkFileType(fileName) || !checkFileExist(fileName)) {
        if (log_ != nullptr) log_->error("Config File is Invalid");
        return;
    }
    file_ = tf::openForRead(fileName, readOnly);
    if (file_ == nullptr && log_ != nullptr) log_->error("Config File: fopen failed");
}

Fg_ConfigFileParser::~Fg_ConfigFileParser() {
    close();
}

bool Fg_ConfigFileParser::checkFileType(const char* fileName) {
    return fileName != nullptr && std::strstr(fileName, ".tcf") != nullptr;
}

bool Fg_ConfigFileParser::checkFileExist(const char* fileName) {
    return tf::canOpenForReading(fileName);
}

bool Fg_ConfigFileParser::canStoreText(const char* key, const char* text) {
    if (key == nullptr || text == nullptr) return false;
    if (std::strpbrk(text, "'=;\r\n") != nullptr) return false;
    // key, "='", text, "';" and the line end within one line piece
    return std::strlen(key) + std::strlen(text) + 5 <= tf::kMaxPiece;
}

std::string Fg_ConfigFileParser::portSectionName(std::int32_t port) {
    constexpr std::uint32_t kLetters = 26;
    std::uint32_t index = static_cast<std::uint32_t>(port);
    if (index >= kLetters) return {};
    return std::string("[Port ") + static_cast<char>('A' + index) + "]";
}

bool Fg_ConfigFileParser::setSaveFile(const char* fileName) {
    if (!checkFileType(fileName)) return false;
    close();
    writeFailed_ = false;
    if (!saving_.begin(fileName)) return false;
    file_ = saving_.stream();
    return true;
}

void Fg_ConfigFileParser::write(const std::string& text) {
    if (file_ == nullptr || !tf::writeText(file_, text) || std::fflush(file_) != 0) writeFailed_ = true;
}

void Fg_ConfigFileParser::writeConfigFileHeader() {
    write(std::string(kHeaderSection) + "\nConfigFileVersion=2.0;\n");
}

void Fg_ConfigFileParser::writeConfigFile(const char* key, const char* text) {
    if (!canStoreText(key, text)) {
        writeFailed_ = true;
        return;
    }
    write(std::string(key) + "='" + text + "';\n");
}

void Fg_ConfigFileParser::writeConfigFileValue(const char* key, const char* text) {
    if (key == nullptr || text == nullptr) {
        writeFailed_ = true;
        return;
    }
    write(std::string(key) + "=" + text + ";\n");
}

void Fg_ConfigFileParser::writeConfigFileIntKey(const char* key, std::int32_t value) {
    writeConfigFileValue(key, tf::formatInt(value).c_str());
}

void Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, std::uint64_t value) {
    writeConfigFileValue(key, tf::formatUInt(value).c_str());
}

void Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, std::int64_t value) {
    writeConfigFileValue(key, tf::formatInt(value).c_str());
}

void Fg_ConfigFileParser::wrtiteConfigFileDoubleKey(const char* key, double value) {
    writeConfigFileValue(key, tf::formatDouble(value).c_str());
}

void Fg_ConfigFileParser::writePortHeader(std::int32_t port) {
    std::string section = portSectionName(port);
    if (section.empty()) {
        writeFailed_ = true;
        return;
    }
    write("\n" + section + "\n");
}

bool Fg_ConfigFileParser::close() {
    bool closed = saving_.active() ? saving_.finish(!writeFailed_) : tf::closeStream(file_);
    file_ = nullptr;
    return closed && !writeFailed_;
}

std::int32_t Fg_ConfigFileParser::parseKeyFromLine(const char* key, char* out, std::size_t outSize) {
    if (key == nullptr) return -1;
    if (file_ != nullptr) {
        std::rewind(file_);
        std::string piece;
        while (tf::readPiece(file_, piece)) {
            if (piece.find(key) != std::string::npos) {
                copyOut(tf::secondToken(piece, "='"), out, outSize);
                return 0;
            }
        }
    }
    copyOut(tf::kMissingMarker, out, outSize);
    return ERR_KEY_NOT_FOUND;
}

std::int32_t Fg_ConfigFileParser::parseKey(const char* section, const char* key, char* out,
                                           std::size_t outSize) {
    if (key == nullptr) return -1;
    if (file_ != nullptr && section != nullptr) {
        std::rewind(file_);
        std::string piece;
        bool inSection = false;
        std::size_t keyLength = std::strlen(key);
        while (tf::readPiece(file_, piece)) {
            if (!inSection) {
                inSection = piece.find(section) != std::string::npos;
                continue;
            }
            if (!startsWithKey(piece, key, keyLength)) continue;
            std::size_t begin = keyLength;
            while (begin < piece.size() && isValueDelimiter(piece[begin])) ++begin;
            std::size_t end = begin;
            if (begin < piece.size() && piece[begin] != '\n') {
                while (end < piece.size() && !isValueDelimiter(piece[end])) ++end;
            }
            copyOut(piece.substr(begin, end - begin), out, outSize);
            return 0;
        }
    }
    copyOut(tf::kMissingMarker, out, outSize);
    return ERR_KEY_NOT_FOUND;
}

std::int32_t Fg_ConfigFileParser::parseKeyFromPort(std::int32_t port, const char* key, char* out,
                                                   std::size_t outSize) {
    if (key == nullptr) return -1;
    std::string section = portSectionName(port);
    if (section.empty()) {
        copyOut(tf::kMissingMarker, out, outSize);
        return ERR_KEY_NOT_FOUND;
    }
    return parseKey(section.c_str(), key, out, outSize);
}

template <typename T>
std::int32_t Fg_ConfigFileParser::parseTypedKey(const char* section, const char* key, T* out) {
    if (key == nullptr) return -1;
    char value[kValueBufferSize];
    parseKey(section, key, value, sizeof value);
    if (std::strstr(value, tf::kMissingMarker) != nullptr) return -1;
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
    std::string section = portSectionName(port);
    return section.empty() ? -1 : parseTypedKey(section.c_str(), key, out);
}

template <typename Int>
std::int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, Int* out) {
    return parseTypedKey(section, key, out);
}

std::int32_t Fg_ConfigFileParser::parseDoubleKey(const char* section, const char* key, double* out) {
    return parseTypedKey(section, key, out);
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
    if (!tf::parseDouble(text, out)) *out = 0.0;
    return 0;
}
