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

// Null when the path is null or names something that cannot be read, a folder included.
std::FILE* openForRead(const char* path, bool readOnly);
std::FILE* openForWrite(const char* path);
bool canOpenForReading(const char* path);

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
// "%.12g" in the classic locale.
std::string formatDouble(double value);

// Leading white space, optional sign, decimal digits up to the first other character; no digits
// give 0; a value beyond int32 is clamped.
std::int32_t parseDecimalInt32(const char* text);
// Leading white space, optional sign, then decimal, "0x" hexadecimal or leading-0 octal digits;
// false when no digit follows. Values beyond the type are clamped.
bool parseInt64(const char* text, std::int64_t* out);
// Leading white space, optional sign, decimal digits; a minus negates modulo 2^64 like strtoull.
bool parseUInt64(const char* text, std::uint64_t* out);
// Leading white space, then the longest number in the classic form; false when there is none.
bool parseDouble(const char* text, double* out);

}  // namespace orbi::textfile
