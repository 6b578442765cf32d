#include "framework/text_file.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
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

constexpr int kDoubleDigits = 12;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactPowers = 22;

// The twelve significant digits of a positive normal value and its decimal exponent, when one
// product with an exact power of ten decides the rounding beyond doubt: the product is off by at
// most a few units in its last place, far below the margin kept around a half. False otherwise.
bool twelveDigits(double value, std::uint64_t* digits, int* exponent) {
    constexpr double kLowest = 1e11;
    constexpr double kMargin = 1e-3;
    // From the binary exponent, times log10(2) as 1233 / 4096 (kept positive for the shift): the
    // decimal exponent or one off, which the loop below mends.
    // value is normal: its biased exponent less 1022 is what frexp would give.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int binary = static_cast<int>((bits >> 52) & 0x7FF) - 1022;
    int x = ((binary - 1 + 4096) * 1233 >> 12) - 1233;
    double scaled = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int shift = kDoubleDigits - 1 - x;
        if (shift > kExactPowers || shift < -kExactPowers) return false;
        scaled = shift >= 0 ? value * kPowersOfTen[shift] : value / kPowersOfTen[-shift];
        if (scaled >= kLowest * 10)
            ++x;
        else if (scaled < kLowest)
            --x;
        else
            break;
    }
    if (!(scaled >= kLowest && scaled < kLowest * 10)) return false;
    // scaled is positive and below 2^53: the conversion is its floor, and exact.
    const std::uint64_t whole = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) < kMargin) return false;
    std::uint64_t rounded = whole + (fraction > 0.5 ? 1 : 0);
    if (rounded == 1000000000000ull) {
        rounded /= 10;
        ++x;
    }
    *digits = rounded;
    *exponent = x;
    return true;
}

// value as "%.12g" writes it when twelveDigits decides its digits; null otherwise. out has room for
// kNumberChars: the digits are copied in blocks of fixed size, whatever follows them is not used.
char* formatTwelveDigits(double value, char* out) {
    if (value == 0 && !std::signbit(value)) {
        *out = '0';
        return out + 1;
    }
    if (!std::isnormal(value)) return nullptr;
    std::uint64_t digits = 0;
    int x = 0;
    if (!twelveDigits(std::fabs(value), &digits, &x)) return nullptr;
    char text[2 * kDoubleDigits] = {};
    // Two halves of six digits, two digits at a time, rather than one long chain of divisions.
    std::uint32_t high = static_cast<std::uint32_t>(digits / 1000000);
    std::uint32_t low = static_cast<std::uint32_t>(digits % 1000000);
    for (int i = kDoubleDigits / 2 - 2; i >= 0; i -= 2, high /= 100, low /= 100) {
        std::memcpy(text + i, kDigitPairs + 2 * std::size_t{high % 100}, 2);
        std::memcpy(text + i + kDoubleDigits / 2, kDigitPairs + 2 * std::size_t{low % 100}, 2);
    }
    int count = kDoubleDigits;
    while (count > 1 && text[count - 1] == '0') --count;
    if (value < 0) *out++ = '-';
    if (x >= -4 && x < kDoubleDigits) {
        if (x < 0) {
            *out++ = '0';
            *out++ = '.';
            for (int i = -1; i > x; --i) *out++ = '0';
            std::memcpy(out, text, kDoubleDigits);
            return out + count;
        }
        const int integral = x + 1;
        std::memcpy(out, text, kDoubleDigits);
        out += integral;
        if (count > integral) {
            *out++ = '.';
            std::memcpy(out, text + integral, kDoubleDigits);
            out += count - integral;
        }
        return out;
    }
    *out++ = text[0];
    if (count > 1) {
        *out++ = '.';
        std::memcpy(out, text + 1, kDoubleDigits);
        out += count - 1;
    }
    *out++ = 'e';
    *out++ = x < 0 ? '-' : '+';
    const int magnitude = x < 0 ? -x : x;
    if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool kLittleEndianWords = true;
#else
constexpr bool kLittleEndianWords = false;
#endif

// Eight '0' characters in one word.
constexpr std::uint64_t kZeroChars = 0x3030303030303030ull;

// The value of the eight characters of word, the first one its lowest byte, when they are all
// decimal digits; false otherwise. Converted in three multiplications, not one digit at a time.
bool eightDigits(std::uint64_t word, std::uint64_t* value) {
    // Each character within '0' to '9' has high half 3, and so has its value plus six.
    constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0ull;
    if (((word & kHighHalves) | (((word + 0x0606060606060606ull) & kHighHalves) >> 4)) !=
        0x3333333333333333ull)
        return false;
    // Pairs, then fours, then all eight.
    word -= kZeroChars;
    word = word * 10 + (word >> 8);
    *value = ((word & 0x000000FF000000FFull) * (100 + (1000000ull << 32)) +
              ((word >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))) >>
             32;
    return true;
}

#if FLT_EVAL_METHOD == 0
// Adds the eight decimal digits at p to digits when they are all digits; false otherwise.
bool takeEightDigits(const char* p, std::uint64_t* digits) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
    std::uint64_t value = 0;
    if (!eightDigits(word, &value)) return false;
    *digits = *digits * 100000000 + value;
    return true;
#else
    (void)p;
    (void)digits;
    return false;
#endif
}

// Plain decimal text of digits that form an exact double and a scale within the exact powers of ten,
// as written for nearly every value: the digits are an exact integer and one multiplication or
// division by an exact power rounds once, giving the correctly rounded value. False for any other
// text, which the general parser reads.
bool parseShortDecimal(const char* p, const char* end, double* out) {
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    // Nineteen digits, leading zeros included, cannot overflow; the value must then be exact.
    constexpr int kMostDigits = 19;
    constexpr std::uint64_t kLargestExact = std::uint64_t{1} << 53;
    std::uint64_t digits = 0;
    int count = 0;
    // Digits are taken eight at a time while they fit, then one at a time.
    auto takeDigits = [&](int* taken) {
        for (; end - p >= 8 && count + 8 <= kMostDigits && takeEightDigits(p, &digits); p += 8) {
            count += 8;
            *taken += 8;
        }
        for (unsigned digit; p != end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p) {
            if (++count > kMostDigits) return false;
            digits = digits * 10 + digit;
            ++*taken;
        }
        return true;
    };
    int integral = 0;
    if (!takeDigits(&integral)) return false;
    int fraction = 0;
    if (p != end && *p == '.') {
        ++p;
        if (!takeDigits(&fraction)) return false;
    }
    // An exponent is left to the general parser.
    if (count == 0 || (p != end && (*p == 'e' || *p == 'E')) || fraction > kExactPowers ||
        digits > kLargestExact)
        return false;
    double value = static_cast<double>(digits);
    if (fraction > 0) value /= kPowersOfTen[fraction];
    *out = negative ? -value : value;
    return true;
}
#endif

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

bool canOpenForReading(const char* path) {
    std::uint64_t size = 0;
    std::FILE* file = os::openRegularFile(path, false, &size);
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

bool ReplacingWrite::begin(const char* path) {
    finish(false);
    if (path == nullptr) return false;
    // The target is asked once: its permissions go to the new file.
    std::uint32_t permissions = 0;
    const os::FileKind kind = os::fileKind(path, &permissions);
    if (kind == os::FileKind::Other) return false;
    static std::atomic<std::uint32_t> counter{0};
    // Thread ids are unique among running threads, the counter within the process.
    const std::uint32_t thread = os::currentThreadId();
    const std::size_t pathLength = std::strlen(path);
    char digits[kNumberChars];
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts && file_ == nullptr; ++attempt) {
        // path "." thread "-" counter ".tmp"
        temporary_.assign(path, pathLength);
        temporary_ += '.';
        temporary_ += formatUInt(thread, digits);
        temporary_ += '-';
        temporary_ += formatUInt(counter.fetch_add(1, std::memory_order_relaxed), digits);
        temporary_ += ".tmp";
        // A missing file has no permissions to carry over.
        file_ = os::createNewFile(temporary_.c_str(), kind == os::FileKind::Regular ? &permissions : nullptr);
    }
    if (file_ == nullptr) return false;
    target_ = path;
    return true;
}

bool ReplacingWrite::finish(bool complete) {
    if (file_ == nullptr) return false;
    const bool closed = closeStream(file_);
    file_ = nullptr;
    if (complete && closed && os::replaceFile(temporary_.c_str(), target_.c_str())) return true;
    std::remove(temporary_.c_str());
    return false;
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
    char* end = formatTwelveDigits(value, out);
    if (end != nullptr) return end;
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

std::int32_t parseDecimalInt32Padded(std::string_view text) {
    // One to eight digits, as nearly every value is: the word that ends with the number, the
    // characters before it made zeros. It is read from its end, so that the characters after the
    // number, which the reader may have just written, are not read.
    const std::size_t length = text.size();
    if (kLittleEndianWords && length - 1 < 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + length - 8, 8);
        const std::uint64_t before = (std::uint64_t{1} << (8 * (8 - length))) - 1;
        word = (word & ~before) | (kZeroChars & before);
        std::uint64_t value = 0;
        if (eightDigits(word, &value)) return static_cast<std::int32_t>(value);
    }
    return parseDecimalInt32(text);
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
#if FLT_EVAL_METHOD == 0
    // Only where doubles are computed in double precision: wider registers would round twice.
    if (parseShortDecimal(text, end, out)) return true;
#endif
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
