#include "framework/text_file.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "support/platform/os.h"

namespace orbi::textfile {

namespace {

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

const char* skipSpace(const char* text) {
    while (isSpace(*text)) ++text;
    return text;
}

int digitValue(char c, int base) {
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'z')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'Z')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Magnitude of the digits at text in base; false when there is no digit. Saturates.
bool parseMagnitude(const char* text, int base, std::uint64_t* magnitude, bool* overflow) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t radix = static_cast<std::uint64_t>(base);
    // The largest value that takes one more digit without a division per digit.
    const std::uint64_t safe = kMax / radix;
    std::uint64_t value = 0;
    bool any = false;
    *overflow = false;
    auto take = [&](std::uint64_t digit) {
        any = true;
        if (value > safe || (value == safe && digit > kMax - safe * radix)) {
            *overflow = true;
            value = kMax;
        } else if (!*overflow) {
            value = value * radix + digit;
        }
    };
    if (base == 10) {
        // Decimal text, by far the most common, without the letter tests of the other bases.
        for (std::uint64_t digit; (digit = static_cast<unsigned char>(*text) - std::uint64_t{'0'}) < 10;
             ++text)
            take(digit);
    } else {
        for (int digit; (digit = digitValue(*text, base)) >= 0; ++text)
            take(static_cast<std::uint64_t>(digit));
    }
    *magnitude = value;
    return any;
}

// "%.12g", the form the files carry.
constexpr int kDoubleDigits = 12;

const char* parseSign(const char* text, bool* negative) {
    *negative = *text == '-';
    return (*text == '-' || *text == '+') ? text + 1 : text;
}

}  // namespace

std::FILE* openForRead(const char* path, bool readOnly, std::uint64_t* size) {
    std::uint64_t bytes = 0;
    std::FILE* file = os::openRegularFile(path, !readOnly, &bytes);
    if (file != nullptr && bytes > kMaxFileBytes) {
        std::fclose(file);
        return nullptr;
    }
    if (size != nullptr) *size = bytes;
    return file;
}

int openDescriptorForRead(const char* path, std::uint64_t* size) {
    const int descriptor = os::openRegularDescriptor(path, false, size);
    if (descriptor >= 0 && *size > kMaxFileBytes) {
        os::closeDescriptor(descriptor);
        return -1;
    }
    return descriptor;
}

bool canOpenForReading(const char* path) {
    std::uint64_t size = 0;
    const int descriptor = os::openRegularDescriptor(path, false, &size);
    if (descriptor < 0) return false;
    os::closeDescriptor(descriptor);
    return true;
}

bool ReplacingWrite::begin(const char* path, bool inPlace) {
    abandon();
    if (path == nullptr) return false;
    // The target is asked once: its permissions go to the new file.
    std::uint32_t permissions = 0;
    const os::FileKind kind = os::writeTarget(path, &target_, &permissions);
    if (kind == os::FileKind::Other) return false;
    // What an open for writing would refuse, a read-only file among them, is not replaced either.
    if (kind == os::FileKind::Regular && !os::canOpenForWriting(target_.c_str())) return false;
    static std::atomic<std::uint32_t> counter{0};
    // The new file's name is short and of its own, so that a target of the longest name the folder
    // takes has room beside it. The counter makes names unique within the process; the id of the
    // thread that saved first, asked once because on some systems every question is a system call,
    // sets them apart from other processes' names, as ids are unique among running threads. A name
    // that is taken all the same (a child process keeps its parent's id and counter) is refused by
    // the exclusive create, and the next one is tried.
    static const std::uint32_t process = os::currentThreadId();
    const std::string folder = os::folderOfFile(target_);
    char digits[kNumberChars];
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts && file_ == nullptr; ++attempt) {
        // folder "~" process "-" counter ".tmp"
        temporary_ = folder;
        temporary_ += '~';
        temporary_ += formatUInt(process, digits);
        temporary_ += '-';
        temporary_ += formatUInt(counter.fetch_add(1, std::memory_order_relaxed), digits);
        temporary_ += ".tmp";
        // A missing file has no permissions to carry over.
        file_ = os::createNewFile(temporary_.c_str(), kind == os::FileKind::Regular ? &permissions : nullptr);
    }
    if (file_ != nullptr) return true;
    // A folder that takes no new file may still hold a file that can be written.
    if (inPlace && kind == os::FileKind::Regular)
        descriptor_ = os::openRegularDescriptor(target_.c_str(), true, &size_);
    return descriptor_ >= 0;
}

bool ReplacingWrite::commit(std::string_view rest) {
    if (descriptor_ >= 0) return commitInPlace(rest);
    if (file_ == nullptr) return false;
    const bool written = rest.empty() || (std::fwrite(rest.data(), 1, rest.size(), file_) == rest.size() &&
                                          std::ferror(file_) == 0);
    const bool closed = closeStream(file_);
    file_ = nullptr;
    if (written && closed && os::replaceFile(temporary_.c_str(), target_.c_str())) return true;
    std::remove(temporary_.c_str());
    return false;
}

bool ReplacingWrite::commitInPlace(std::string_view text) {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    const std::uint64_t size = text.size();
    // The length first: what grows the file is written past its old end, and given back when it
    // does not fit; a shorter file is cut before its start is written.
    bool sized = true;
    if (size > size_) {
        const auto old = static_cast<std::size_t>(size_);
        sized = os::writeDescriptorAt(descriptor, size_, text.data() + old, text.size() - old);
        if (!sized) os::resizeDescriptor(descriptor, size_);
    } else if (size < size_) {
        sized = os::resizeDescriptor(descriptor, size);
    }
    const std::size_t start = static_cast<std::size_t>(size < size_ ? size : size_);
    const bool written = sized && os::writeDescriptorAt(descriptor, 0, text.data(), start);
    return os::closeDescriptor(descriptor) && written;
}

void ReplacingWrite::abandon() {
    if (descriptor_ >= 0) os::closeDescriptor(descriptor_);
    descriptor_ = -1;
    if (file_ == nullptr) return;
    closeStream(file_);
    file_ = nullptr;
    std::remove(temporary_.c_str());
}

bool writeText(std::FILE* file, std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t lineFeed = text.find('\n', start);
        std::size_t end = lineFeed == std::string_view::npos ? text.size() : lineFeed;
        if (std::fwrite(text.data() + start, 1, end - start, file) != end - start) return false;
        if (lineFeed == std::string_view::npos) break;
        if (std::fwrite("\r\n", 1, 2, file) != 2) return false;
        start = lineFeed + 1;
    }
    return std::ferror(file) == 0;
}

bool closeStream(std::FILE* file) {
    if (file == nullptr) return true;
    bool flushed = std::fflush(file) == 0 && std::ferror(file) == 0;
    bool closed = std::fclose(file) == 0;
    return flushed && closed;
}

bool readPiece(std::FILE* file, std::string& piece) {
    piece.clear();
    while (piece.size() < kMaxPiece) {
        int c = std::getc(file);
        if (c == EOF) break;
        if (c == '\r') {
            int next = std::getc(file);
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                std::ungetc(next, file);
        }
        piece.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return !piece.empty();
}

std::string secondToken(const std::string& text, const char* delimiters) {
    std::size_t first = text.find_first_not_of(delimiters);
    if (first == std::string::npos) return {};
    std::size_t afterFirst = text.find_first_of(delimiters, first);
    if (afterFirst == std::string::npos) return {};
    std::size_t second = text.find_first_not_of(delimiters, afterFirst);
    if (second == std::string::npos) return {};
    std::size_t end = text.find_first_of(delimiters, second);
    return text.substr(second, end == std::string::npos ? std::string::npos : end - second);
}

std::string formatInt(std::int64_t value) {
    char buffer[kNumberChars];
    return std::string(formatInt(value, buffer));
}

std::string formatUInt(std::uint64_t value) {
    char buffer[kNumberChars];
    return std::string(formatUInt(value, buffer));
}

std::string_view formatUInt(std::uint64_t value, char (&buffer)[kNumberChars]) {
    return std::string_view(buffer, static_cast<std::size_t>(writeUInt(value, buffer) - buffer));
}

std::string_view formatInt(std::int64_t value, char (&buffer)[kNumberChars]) {
    return std::string_view(buffer, static_cast<std::size_t>(writeInt(value, buffer) - buffer));
}

std::string formatDouble(double value) {
    char buffer[kNumberChars];
    return std::string(formatDouble(value, buffer));
}

std::string_view formatDouble(double value, char (&buffer)[kNumberChars]) {
    return std::string_view(buffer, static_cast<std::size_t>(writeDouble(value, buffer) - buffer));
}

char* writeInt(std::int64_t value, char* out) {
    return std::to_chars(out, out + kNumberChars, value).ptr;
}

char* writeUInt(std::uint64_t value, char* out) {
    return std::to_chars(out, out + kNumberChars, value).ptr;
}

char* writeDouble(double value, char* out) {
    // The classic form whatever the locale: to_chars never reads it.
    return std::to_chars(out, out + kNumberChars, value, std::chars_format::general, kDoubleDigits).ptr;
}

std::int32_t parseDecimalInt32(const char* text) {
    return parseDecimalInt32(std::string_view(text));
}

std::int32_t parseDecimalInt32(std::string_view whole) {
    const char* text = whole.data();
    const char* const end = text + whole.size();
    while (text != end && isSpace(*text)) ++text;
    const bool negative = text != end && *text == '-';
    if (text != end && (*text == '-' || *text == '+')) ++text;
    // Past 2^32 the magnitude is clamped whatever digits follow: it stops growing there.
    constexpr std::uint64_t kClamped = std::uint64_t{1} << 32;
    std::uint64_t magnitude = 0;
    for (unsigned digit; text != end && (digit = static_cast<unsigned char>(*text) - unsigned{'0'}) < 10;
         ++text) {
        if (magnitude < kClamped) magnitude = magnitude * 10 + digit;
    }
    constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int32_t>::max();
    if (negative)
        return magnitude > kMaxPositive + 1 ? std::numeric_limits<std::int32_t>::min()
                                            : static_cast<std::int32_t>(0 - magnitude);
    return magnitude > kMaxPositive ? std::numeric_limits<std::int32_t>::max()
                                    : static_cast<std::int32_t>(magnitude);
}

bool parseInt64(const char* text, std::int64_t* out) {
    bool negative = false;
    text = parseSign(skipSpace(text), &negative);
    int base = 10;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && digitValue(text[2], 16) >= 0) {
        base = 16;
        text += 2;
    } else if (text[0] == '0') {
        base = 8;
    }
    std::uint64_t magnitude = 0;
    bool overflow = false;
    if (!parseMagnitude(text, base, &magnitude, &overflow)) return false;
    constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int64_t>::max();
    if (negative) {
        *out = magnitude > kMaxPositive ? std::numeric_limits<std::int64_t>::min()
                                        : -static_cast<std::int64_t>(magnitude);
    } else {
        *out = magnitude > kMaxPositive ? std::numeric_limits<std::int64_t>::max()
                                        : static_cast<std::int64_t>(magnitude);
    }
    return true;
}

bool parseUInt64(const char* text, std::uint64_t* out) {
    bool negative = false;
    text = parseSign(skipSpace(text), &negative);
    std::uint64_t magnitude = 0;
    bool overflow = false;
    if (!parseMagnitude(text, 10, &magnitude, &overflow)) return false;
    *out = (negative && !overflow) ? 0 - magnitude : magnitude;
    return true;
}

bool parseDouble(const char* text, double* out) {
    return parseDouble(std::string_view(text), out);
}

bool parseDouble(std::string_view whole, double* out) {
    const char* text = whole.data();
    const char* const end = text + whole.size();
    while (text != end && isSpace(*text)) ++text;
    if (text != end && *text == '+' && !(end - text >= 2 && text[1] == '-')) ++text;
    double value = 0;
    auto result = std::from_chars(text, end, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) return false;
    if (result.ec == std::errc::result_out_of_range) {
        // Overflow gives an infinity, underflow zero, as strtod does.
        const char* exponent = std::find_if(text, result.ptr, [](char c) { return c == 'e' || c == 'E'; });
        bool tiny = exponent != result.ptr && exponent[1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (*text == '-') value = -value;
    }
    *out = value;
    return true;
}

}  // namespace orbi::textfile
