/*
 * Writes and reads lookup-table files as text: a header line, then one section per channel tagged
 * [red], [green], [blue] or [gray], each holding id, nrOfElements, format and number entries
 * followed by one "index,value;" line per element. Writes go to a staged file that close() puts in
 * place, and a failed write is remembered in writeFailed_ so that close() returns -1. Reads rewind
 * and scan the whole file for each key, so a key is taken from the first piece that contains it,
 * in whatever section.
 */
#include "framework/lut_file.h"

#include <algorithm>
#include <cstring>

#include "framework/text_file.h"

namespace tf = orbi::textfile;

namespace {

constexpr char kHeader[] = "# Lut data file v1.1";
// A value follows either an equals sign or a quote.
constexpr char kKeyDelimiters[] = "='";

// Guards writeChannel's indexing: a negative count, or 256 elements with only 255 values, is
// refused before any file is opened.
bool holdsItsEntries(const LutChannel& channel) {
    return channel.nrOfElements >= 0 &&
           static_cast<std::size_t>(channel.nrOfElements) <= channel.values.size();
}

}  // namespace

bool LutFile::exists(const char* path) {
    return tf::canOpenForReading(path);
}

// Any stream or staged write left open is ended before the new one replaces it.
bool LutFile::openForRead(const char* path, bool readOnly) {
    close();
    file_ = tf::openForRead(path, readOnly);
    return file_ != nullptr;
}

bool LutFile::openForWrite(const char* path) {
    close();
    // Reset here, so a failure left from an earlier file cannot fail this one.
    writeFailed_ = false;
    if (!writing_.begin(path)) return false;
    file_ = writing_.stream();
    return true;
}

LutFile::~LutFile() {
    // Only close() puts a written file in place: one left any other way leaves the old file.
    if (writing_.active()) {
        writing_.abandon();
        file_ = nullptr;
    }
    close();
}

std::int32_t LutFile::close() {
    bool closed = true;
    if (writing_.active()) {
        // A failed write skips the commit, so the old file stays in place and close returns -1.
        closed = !writeFailed_ && writing_.commit();
        writing_.abandon();
    } else {
        closed = tf::closeStream(file_);
    }
    file_ = nullptr;
    // Reports -1 when either closing or any earlier write failed, and clears the flag for the next
    // file.
    bool ok = closed && !writeFailed_;
    writeFailed_ = false;
    return ok ? 0 : -1;
}

void LutFile::writeText(const std::string& text) {
    // A null stream counts as a failed write, so writing after a failed open makes close fail
    // instead of dereferencing null.
    if (file_ == nullptr || !tf::writeText(file_, text)) writeFailed_ = true;
}

void LutFile::writeEntryLine(const std::string& left, const std::string& right, const char* delimiter) {
    writeText(left + delimiter + right + ";\n");
}

void LutFile::writeIntEntry(const char* key, std::int32_t value, const char* delimiter) {
    writeEntryLine(key, tf::formatInt(value), delimiter);
}

void LutFile::writeIndexedInt(std::int32_t index, std::int32_t value, const char* delimiter) {
    writeEntryLine(tf::formatInt(index), tf::formatInt(value), delimiter);
}

bool LutFile::writeChannel(const char* separatorAndTag, const LutChannel& channel) {
    writeText(separatorAndTag);
    writeText("\n\n");
    writeIntEntry("id", channel.id, "=");
    writeIntEntry("nrOfElements", channel.nrOfElements, "=");
    writeIntEntry("format", channel.format, "=");
    writeIntEntry("number", channel.number, "=");
    // A channel of 3 elements adds the lines "0,v0;", "1,v1;" and "2,v2;".
    for (std::int32_t i = 0; i < channel.nrOfElements; ++i) writeIndexedInt(i, channel.values[i], ",");
    return !writeFailed_;
}

std::int32_t LutFile::writeRgbLut(const char* path, const LutChannel& red, const LutChannel& green,
                                  const LutChannel& blue) {
    if (!holdsItsEntries(red) || !holdsItsEntries(green) || !holdsItsEntries(blue)) return -1;
    if (!openForWrite(path)) return -1;
    writeText(kHeader);
    // The && chain stops at the first failed channel, so the later ones are not written; the
    // staged file reaches its place only through close().
    bool written = writeChannel("\n\n[red]", red) && writeChannel("\n\n[green]", green) &&
                   writeChannel("\n\n[blue]", blue) && std::fflush(file_) == 0;
    return written ? 0 : -1;
}

std::int32_t LutFile::writeGreyLut(const char* path, const LutChannel& channel) {
    if (!holdsItsEntries(channel)) return -1;
    if (!openForWrite(path)) return -1;
    writeText(kHeader);
    writeText("\n\n");
    bool written = writeChannel("\n\n[gray]", channel) && std::fflush(file_) == 0;
    return written ? 0 : -1;
}

std::string LutFile::findKeyValue(const char* key, const char* delimiters) {
    std::rewind(file_);
    std::string piece;
    while (tf::readPiece(file_, piece)) {
        // Matches the key anywhere in the piece, not only as a whole key; the value is the second
        // token after splitting at the delimiters.
        if (piece.find(key) != std::string::npos) return tf::secondToken(piece, delimiters);
    }
    return tf::kMissingMarker;
}

std::int32_t LutFile::readIntKey(const char* key, std::int32_t* out, const char* delimiters) {
    std::string text = findKeyValue(key, delimiters);
    *out = tf::parseDecimalInt32(text.c_str());
    return text == tf::kMissingMarker ? -1 : 0;
}

std::int32_t LutFile::readIndexedInts(std::int32_t* values, std::int32_t count, const char* delimiter,
                                      const char* sectionTag) {
    std::rewind(file_);
    std::string piece;
    bool inSection = false;
    std::int32_t index = 0;
    // Indices are read in ascending order: each piece must contain the current index followed by
    // the delimiter, e.g. "0," first and "1," next.
    std::string needle = tf::formatInt(index) + delimiter;
    // The section counts as begun for the rest of the file: indices that it lacks are taken from
    // later sections.
    while (index < count && tf::readPiece(file_, piece)) {
        if (!inSection) inSection = piece.find(sectionTag) != std::string::npos;
        if (!inSection || piece.find(needle) == std::string::npos) continue;
        values[index] = tf::parseDecimalInt32(tf::secondToken(piece, delimiter).c_str());
        ++index;
        needle = tf::formatInt(index) + delimiter;
    }
    // Records whether the tag appeared at all; the result is 0 either way, and entries not found
    // keep their earlier values.
    sectionFound_ = inSection;
    return 0;
}

std::int32_t LutFile::readLutChannel(const char* path, LutChannel& channel, const char* sectionTag,
                                     std::int32_t maxElements) {
    channel.values.clear();
    sectionFound_ = false;
    // The channel is emptied and sectionFound_ reset before opening, so a failed open leaves an
    // empty channel.
    if (!openForRead(path, true)) return -1;
    readIntKey("id", &channel.id, kKeyDelimiters);
    readIntKey("nrOfElements", &channel.nrOfElements, kKeyDelimiters);
    // For example, a file count of 4096 with maxElements 1024 gives 1024; a negative count or a
    // negative maxElements gives 0.
    channel.nrOfElements = std::clamp(channel.nrOfElements, 0, std::max(maxElements, 0));
    channel.values.assign(static_cast<std::size_t>(channel.nrOfElements), 0);
    readIntKey("format", &channel.format, kKeyDelimiters);
    std::int32_t number = 0;
    readIntKey("number", &number, kKeyDelimiters);
    // Only the low 8 bits are kept: 300 becomes 44.
    channel.number = static_cast<std::uint8_t>(number & 0xFF);
    readIndexedInts(channel.values.data(), channel.nrOfElements, ",", sectionTag);
    return 0;
}

std::int32_t LutFile::readRgbLut(const char* path, LutChannel& red, LutChannel& green, LutChannel& blue,
                                 std::int32_t maxElements) {
    // The file is reopened for each channel; the first failure returns at once, leaving the
    // earlier channels filled and the later ones untouched.
    for (auto [channel, tag] : {std::pair{&red, "[red]"}, {&green, "[green]"}, {&blue, "[blue]"}}) {
        std::int32_t result = readLutChannel(path, *channel, tag, maxElements);
        if (result != 0) return result;
    }
    return 0;
}
