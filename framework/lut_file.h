// Lookup-table files "# Lut data file v1.1": a header line, then per channel a section tag
// ("[red]", "[green]", "[blue]" or "[gray]"), the keys id, nrOfElements, format and number, and
// one "index,value;" line per entry. Stored with CRLF line ends.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/text_file.h"

struct LutChannel {
    // Read: filled by the reader with nrOfElements entries. Write: at least nrOfElements entries.
    std::vector<std::int32_t> values;
    std::int32_t id = 0;
    std::int32_t nrOfElements = 0;
    std::int32_t format = 0;
    std::uint8_t number = 0;
};

class LutFile {
public:
    LutFile() = default;
    ~LutFile();
    LutFile(const LutFile&) = delete;
    LutFile& operator=(const LutFile&) = delete;

    bool exists(const char* path);
    // 0, or -1 when the file cannot be opened. The file's nrOfElements is bounded to
    // [0, maxElements] before the entries are allocated; entries no line supplies stay 0.
    std::int32_t readLutChannel(const char* path, LutChannel& channel, const char* sectionTag,
                                std::int32_t maxElements);
    // Whether the last readLutChannel met its section tag; a file that declares no entries is not
    // searched for it.
    bool sectionFound() const { return sectionFound_; }
    // The three channels in the order red, green, blue; the first failure is returned at once.
    std::int32_t readRgbLut(const char* path, LutChannel& red, LutChannel& green, LutChannel& blue,
                            std::int32_t maxElements);
    // 0, or -1 when the file cannot be created, a channel holds fewer values than its
    // nrOfElements, or a write fails. The file is written beside its name and replaces the old
    // one at close(), only when complete.
    std::int32_t writeRgbLut(const char* path, const LutChannel& red, const LutChannel& green,
                             const LutChannel& blue);
    std::int32_t writeGreyLut(const char* path, const LutChannel& channel);
    // Flushes and closes the stream; 0, or non-zero when that or an earlier write failed.
    std::int32_t close();

private:
    bool openForRead(const char* path, bool readOnly);
    bool openForWrite(const char* path);
    void writeText(const std::string& text);
    void writeEntryLine(const std::string& left, const std::string& right, const char* delimiter);
    void writeIntEntry(const char* key, std::int32_t value, const char* delimiter);
    void writeIndexedInt(std::int32_t index, std::int32_t value, const char* delimiter);
    bool writeChannel(const char* separatorAndTag, const LutChannel& channel);
    std::string findKeyValue(const char* key, const char* delimiters);
    std::int32_t readIntKey(const char* key, std::int32_t* out, const char* delimiters);
    std::int32_t readIndexedInts(std::int32_t* values, std::int32_t count, const char* delimiter,
                                 const char* sectionTag);

    std::FILE* file_ = nullptr;
    // While writing, file_ is its stream.
    orbi::textfile::ReplacingWrite writing_;
    bool writeFailed_ = false;
    bool sectionFound_ = false;
};
