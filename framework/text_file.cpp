#include "framework/text_file.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "framework/byte_scan.h"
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

// Ten to the k-th, rounded once: exact up to 10^22, one product or quotient of exact powers beyond.
// Zero where that is not enough, which leaves whatever it scales out of range.
constexpr double roundedPowerOfTen(int k) {
    if (k < -kExactPowers || k > 2 * kExactPowers) return 0;
    if (k < 0) return 1.0 / kPowersOfTen[-k];
    return k <= kExactPowers ? kPowersOfTen[k] : kPowersOfTen[kExactPowers] * kPowersOfTen[k - kExactPowers];
}

// What scales a value of a given binary exponent to twelve digits. The value is normal and lies in
// [2^(binary-1), 2^binary): its decimal exponent is floor((binary-1) * log10(2)) or one more, and
// lower and upper scale it for the two. 1233 / 4096 stands for log10(2) (kept positive for the
// shift); an exponent it misses leaves the scaled value out of range, and the value to the general
// writer.
struct TwelveDigitScale {
    double lower;
    double upper;
    int exponent;
};
// Binary exponents whose scales are powers rounded at most once: values from about 1e-33 to 1e33.
constexpr int kFirstScaledBinary = -108;
constexpr int kLastScaledBinary = 110;
struct TwelveDigitScales {
    TwelveDigitScale of[kLastScaledBinary - kFirstScaledBinary + 1] = {};
    constexpr TwelveDigitScales() {
        for (int binary = kFirstScaledBinary; binary <= kLastScaledBinary; ++binary) {
            const int x = ((binary - 1 + 4096) * 1233 >> 12) - 1233;
            of[binary - kFirstScaledBinary] = {roundedPowerOfTen(kDoubleDigits - 1 - x),
                                               roundedPowerOfTen(kDoubleDigits - 2 - x), x};
        }
    }
};
constexpr TwelveDigitScales kTwelveDigitScales;

// The twelve significant digits of a positive normal value and its decimal exponent, when one
// product with a power of ten decides the rounding beyond doubt: the scaled value is off by about
// one unit in its last place, far below the margin kept around a half. False otherwise.
bool twelveDigits(double value, std::uint64_t* digits, int* exponent) {
    constexpr double kLowest = 1e11;
    // The scaled value is at least 2^36, so its last place is at least 2^-16: in units of 2^-16 it is
    // an exact integer below 2^56, whose low bits are the fraction.
    constexpr int kFractionBits = 16;
    constexpr std::int64_t kHalf = std::int64_t{1} << (kFractionBits - 1);
    // About 1e-3, far above the error of the scaled value.
    constexpr std::int64_t kMargin = 66;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int binary = static_cast<int>((bits >> 52) & 0x7FF) - 1022;
    static_assert(kFirstScaledBinary > 1 - 1022 && kLastScaledBinary < 2047 - 1022, "normal values only");
    if (binary < kFirstScaledBinary || binary > kLastScaledBinary) return false;
    const TwelveDigitScale& scale = kTwelveDigitScales.of[binary - kFirstScaledBinary];
    // Both exponents scaled at once: the one in range is kept without waiting for the other.
    const double lower = value * scale.lower;
    const double upper = value * scale.upper;
    const bool larger = upper >= kLowest;
    const double scaled = larger ? upper : lower;
    int x = scale.exponent + (larger ? 1 : 0);
    // Rounding may carry the product to 10^12 itself, which the carry below writes as 10^11 with
    // the next exponent, as the exact value would round.
    if (!(scaled >= kLowest && scaled <= kLowest * 10)) return false;
    const std::int64_t units = static_cast<std::int64_t>(scaled * (std::int64_t{1} << kFractionBits));
    const std::int64_t fromHalf = (units & (2 * kHalf - 1)) - kHalf;
    if (fromHalf > -kMargin && fromHalf < kMargin) return false;
    std::uint64_t rounded = static_cast<std::uint64_t>(units >> kFractionBits) + (fromHalf > 0 ? 1 : 0);
    if (rounded == 1000000000000ull) {
        rounded /= 10;
        ++x;
    }
    *digits = rounded;
    *exponent = x;
    return true;
}

// The characters of n (below 100) as the low bytes of a word, the first lowest.
std::uint64_t digitPair(std::uint32_t n) {
    const char* pair = kDigitPairs + 2 * std::size_t{n};
    return std::uint64_t{static_cast<unsigned char>(pair[0])} |
           std::uint64_t{static_cast<unsigned char>(pair[1])} << 8;
}

// The six characters of n (below 10^6) as the low bytes of a word, the first lowest; the pairs are
// found from n apart rather than one after the other.
inline std::uint64_t sixDigits(std::uint32_t n) {
    const std::uint32_t firstFour = n / 100;
    const std::uint32_t firstTwo = firstFour / 100;
    return digitPair(firstTwo) | digitPair(firstFour - firstTwo * 100) << 16 |
           digitPair(n - firstFour * 100) << 32;
}

// Stores the eight bytes of word, lowest first.
void storeWord(char* out, std::uint64_t word) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(out, &word, 8);
#else
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(word >> (8 * i));
#endif
}

// Twelve characters held in two words, the first eight in first, the last four in the low bytes of
// last. They are placed from the words: characters stored in pieces and read back as a block would
// wait for the stores.
struct TwelveCharacters {
    std::uint64_t first;
    std::uint64_t last;

    // The characters from k on, as a word.
    std::uint64_t from(int k) const {
        if (k >= 8) return last >> (8 * (k - 8));
        if (k == 0) return first;
        return first >> (8 * k) | last << (64 - 8 * k);
    }
    // Stores the characters from k on at out; bytes after them are overwritten.
    void store(char* out, int k) const {
        storeWord(out, from(k));
        if (k < 4) storeWord(out + 8, last >> (8 * k));
    }
    // The number of characters without the zeros at the end; the first is never one.
    int significant() const {
        constexpr std::uint64_t kZeros = 0x3030303030303030ull;
        // Bytes that are zero after the exclusive or are zero characters; in last, the four unused
        // bytes at the top come out zero too.
        const std::uint64_t lastDigits = last ^ (kZeros >> 32);
        if (lastDigits != 0) return 16 - __builtin_clzll(lastDigits) / 8;
        return 8 - __builtin_clzll(first ^ kZeros) / 8;
    }
};

// value as "%.12g" writes it when twelveDigits decides its digits; null otherwise. out has room for
// kNumberChars; bytes after the number may be overwritten.
char* formatTwelveDigits(double value, char* out) {
    if (value == 0 && !std::signbit(value)) {
        *out = '0';
        return out + 1;
    }
    // Zeros, subnormals, infinities and not-a-number lie outside the exponents that twelveDigits
    // scales.
    std::uint64_t digits = 0;
    int x = 0;
    if (!twelveDigits(std::fabs(value), &digits, &x)) return nullptr;
    // Two halves of six digits, each two digits at a time.
    const std::uint64_t low = sixDigits(static_cast<std::uint32_t>(digits % 1000000));
    const TwelveCharacters text{sixDigits(static_cast<std::uint32_t>(digits / 1000000)) | low << 48,
                                low >> 16};
    // Most values end in a digit other than zero: deciding that first lets the length of the number,
    // and so where the next one goes, be known before the digits are.
    const int count = digits % 10 != 0 ? kDoubleDigits : text.significant();
    if (value < 0) *out++ = '-';
    if (x >= 0 && x < kDoubleDigits) {
        // The integral digits, then the point and the fraction; a point without a fraction after it
        // lies beyond the end.
        const int integral = x + 1;
        text.store(out, 0);
        out[integral] = '.';
        text.store(out + integral + 1, integral);
        if (count > integral) return out + count + 1;
        return out + integral;
    }
    if (x >= -4 && x < 0) {
        // "0." and the zeros before the first digit, as a fixed block cut to their number.
        constexpr char kZeroPoint[8] = {'0', '.', '0', '0', '0', '0', '0', '0'};
        std::memcpy(out, kZeroPoint, sizeof kZeroPoint);
        out += 1 - x;
        text.store(out, 0);
        return out + count;
    }
    out[0] = static_cast<char>(text.first);
    out[1] = '.';
    text.store(out + 2, 1);
    out += count > 1 ? count + 1 : 1;
    *out++ = 'e';
    *out++ = x < 0 ? '-' : '+';
    const int magnitude = x < 0 ? -x : x;
    if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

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
    std::uint64_t value = 0;
    if (!kLittleEndianWords || !eightDigits(loadWord(p), &value)) return false;
    *digits = *digits * 100000000 + value;
    return true;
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
    static std::atomic<std::uint32_t> counter{0};
    // The counter makes names unique within the process; the id of the thread that saved first,
    // asked once because on some systems every question is a system call, sets them apart from other
    // processes' names, as ids are unique among running threads. A name that is taken all the same (a
    // child process keeps its parent's id and counter) is refused by the exclusive create, and the
    // next one is tried.
    static const std::uint32_t process = os::currentThreadId();
    char digits[kNumberChars];
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts && file_ == nullptr; ++attempt) {
        // target "." process "-" counter ".tmp"
        temporary_ = target_;
        temporary_ += '.';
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
    if (value >= 0) return writeUInt(static_cast<std::uint64_t>(value), out);
    *out = '-';
    return writeUInt(0 - static_cast<std::uint64_t>(value), out + 1);
}

char* writeUInt(std::uint64_t value, char* out) {
    constexpr std::uint32_t kEightDigits = 100000000;
    if (value >= kEightDigits) return std::to_chars(out, out + kNumberChars, value).ptr;
    // Most numbers written have eight digits or fewer: the four pairs of the eight digits with their
    // leading zeros, each found from the value apart, in one word whose leading zeros are dropped.
    const auto n = static_cast<std::uint32_t>(value);
    const std::uint32_t firstSix = n / 100;
    const std::uint32_t firstFour = n / 10000;
    const std::uint32_t firstTwo = n / 1000000;
    const std::uint64_t word = digitPair(firstTwo) | digitPair(firstFour - firstTwo * 100) << 16 |
                               digitPair(firstSix - firstFour * 100) << 32 |
                               digitPair(n - firstSix * 100) << 48;
    const int length = n >= 10000 ? (n >= 1000000 ? (n >= 10000000 ? 8 : 7) : (n >= 100000 ? 6 : 5))
                                  : (n >= 100 ? (n >= 1000 ? 4 : 3) : (n >= 10 ? 2 : 1));
    storeWord(out, word >> (8 * (8 - length)));
    return out + length;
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
        std::uint64_t word = loadWord(text.data() + length - 8);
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
