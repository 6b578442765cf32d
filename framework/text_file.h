// Line-oriented text files (configuration and LUT files) with the same bytes on every platform:
// streams are opened in binary mode, a written "\n" is stored as "\r\n", and a reader sees "\r\n"
// as one "\n", in pieces of at most 255 characters as a text-mode fgets with a 256-byte buffer.
// Numbers are formatted and parsed in the classic form, never through the process locale.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace orbi::textfile {

constexpr std::size_t kMaxPiece = 255;
// What a key look-up of either file format gives for a key that no line holds.
constexpr char kMissingMarker[] = "Error";

// The largest configuration or LUT file that is read: far above what an applet writes, and low
// enough that a wrong name cannot keep a reader busy.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{16} << 20;

// An existing regular file of at most kMaxFileBytes; null for anything else (a missing name, a
// folder, a device, a pipe, a larger file). Never waits on a pipe or a device. size, when given,
// receives the file's size.
std::FILE* openForRead(const char* path, bool readOnly, std::uint64_t* size = nullptr);
// The same file, for reading, as a descriptor (see os::readDescriptor); -1 for anything else.
int openDescriptorForRead(const char* path, std::uint64_t* size);
// True when the path names a regular file that can be opened for reading, whatever its size.
bool canOpenForReading(const char* path);

// A file written in the folder of its final name and put in its place only when committed, so that
// a failing or abandoned write leaves the previous file as it was. A symbolic link stays: the file it
// names is written. What an open for writing would refuse (a file this process may not write, a
// link loop) is never replaced.
class ReplacingWrite {
public:
    ReplacingWrite() = default;
    ~ReplacingWrite() { abandon(); }
    ReplacingWrite(const ReplacingWrite&) = delete;
    ReplacingWrite& operator=(const ReplacingWrite&) = delete;

    // A new file in the folder of the file that path reaches. Where none can be made there and
    // inPlace is allowed, the existing file itself is opened for writing instead; nothing is written
    // to it before commit, which is then given the whole text. False when path is null or names
    // something other than a regular file, when an existing file cannot be opened for writing, or
    // when nothing can be written.
    bool begin(const char* path, bool inPlace = false);
    bool active() const { return file_ != nullptr || descriptor_ >= 0; }
    // The new file's stream; null while the file is written in place.
    std::FILE* stream() const { return file_; }
    // Writes rest after what the stream received, then puts the new file in place of the old one.
    // True only when the file holds the whole text; otherwise the new file is removed and the old
    // one is left as it was, which in place holds as long as no byte of it had to be overwritten
    // (its length is set first, so that a full disk is met before).
    bool commit(std::string_view rest = {});
    // Ends the write and removes the new file; the old one stays as it was.
    void abandon();

private:
    bool commitInPlace(std::string_view text);

    std::FILE* file_ = nullptr;
    int descriptor_ = -1;     // the old file itself, written in place
    std::uint64_t size_ = 0;  // its length when it was opened
    std::string target_;
    std::string temporary_;
};

// False when the stream reports an error; the text's "\n" become "\r\n".
bool writeText(std::FILE* file, std::string_view text);
// Flushes and closes; false when either fails. A null stream closes successfully.
bool closeStream(std::FILE* file);

// Next piece of the stream (with its "\n" when the line ends within it); false at the end.
bool readPiece(std::FILE* file, std::string& piece);

// Splits text like strtok at runs of the delimiter characters and returns the second piece
// whole ("" when there is none).
std::string secondToken(const std::string& text, const char* delimiters);

std::string formatInt(std::int64_t value);
std::string formatUInt(std::uint64_t value);
// Room for any number the format functions write.
constexpr std::size_t kNumberChars = 32;
// value in decimal, as to_chars writes it, without an allocation.
std::string_view formatInt(std::int64_t value, char (&buffer)[kNumberChars]);
std::string_view formatUInt(std::uint64_t value, char (&buffer)[kNumberChars]);
// "%.12g" in the classic locale.
std::string formatDouble(double value);
// The same characters in buffer, without an allocation.
std::string_view formatDouble(double value, char (&buffer)[kNumberChars]);
// The characters of formatInt, formatUInt and formatDouble written at out, which has room for
// kNumberChars (bytes after the returned end may be overwritten); the end of the number.
char* writeInt(std::int64_t value, char* out);
char* writeUInt(std::uint64_t value, char* out);
char* writeDouble(double value, char* out);

// Leading white space, optional sign, decimal digits up to the first other character; no digits
// give 0; a value beyond int32 is clamped.
std::int32_t parseDecimalInt32(const char* text);
// The same for the characters of text, which holds no zero byte.
std::int32_t parseDecimalInt32(std::string_view text);
// Leading white space, optional sign, then decimal, "0x" hexadecimal or leading-0 octal digits;
// false when no digit follows. Values beyond the type are clamped.
bool parseInt64(const char* text, std::int64_t* out);
// Leading white space, optional sign, decimal digits; a minus negates modulo 2^64 like strtoull.
bool parseUInt64(const char* text, std::uint64_t* out);
// Leading white space, then the longest number in the classic form; false when there is none.
bool parseDouble(const char* text, double* out);
// The same for the characters of text, which holds no zero byte.
bool parseDouble(std::string_view text, double* out);

}  // namespace orbi::textfile
