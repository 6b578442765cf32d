// Reader and writer of the configuration-file format (".tcf"): a header section "[Kamerasektion]"
// and one section per port of "KEY=value;" lines, stored with CRLF line ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config_index.h"
#include "framework/text_file.h"

namespace orbi::tools::logging {
class LegacyLogFile;
}

class Fg_ConfigFileParser {
public:
    // Size of a value buffer that always holds a value read from the file: one whole line piece
    // and its terminator.
    static constexpr std::size_t kValueBufferSize = orbi::textfile::kMaxPiece + 1;
    // Ports 0 to 25 have a section, "[Port A]" to "[Port Z]".
    static constexpr std::uint32_t kPortCount = 26;

    // Opens fileName ("rb" when readOnly, else "r+b") when the name passes checkFileType and the
    // file exists; otherwise the parser holds no stream.
    Fg_ConfigFileParser(orbi::tools::logging::LegacyLogFile* log, const char* fileName, bool readOnly);
    ~Fg_ConfigFileParser();
    Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
    Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;

    static bool checkFileType(const char* fileName);
    static bool checkFileExist(const char* fileName);
    // The longest text that a quoted value of key can hold: its line, line end included, within
    // one line piece.
    static std::size_t textRoom(const char* key);
    // True when text can be written as one quoted line of key: no line break, at most textRoom.
    static bool canStoreText(const char* key, const char* text);
    // True when a stored text loads back cut: a quote, "=" or ";" ends a value on reading.
    static bool readsBackCut(const char* text);
    // "[Port A]" for port 0 up to "[Port Z]" for port 25; "" for any other port, which has no
    // section: reading from it finds no key and writing its header fails the save.
    static std::string portSectionName(std::int32_t port);

    bool isOpen() const { return file_ != nullptr || descriptor_ >= 0; }

    // Starts writing the file beside its name (the file a symbolic link names); the old file, if
    // any, is replaced by close() only when every write succeeded, and left as it was when the
    // parser ends without close(). Where no file can be made beside it, an existing file is written
    // in place at close(). False when the name is refused, names something other than a regular
    // file, or nothing can be written there.
    bool setSaveFile(const char* fileName);
    void writeConfigFileHeader();
    // A text that canStoreText refuses is not written and marks the save as failed.
    void writeConfigFile(const char* key, const char* text);
    void writeConfigFileValue(const char* key, const char* text);
    void writeConfigFileIntKey(const char* key, std::int32_t value);
    void writeConfigFileUInt64Key(const char* key, std::uint64_t value);
    void writeConfigFileUInt64Key(const char* key, std::int64_t value);
    void wrtiteConfigFileDoubleKey(const char* key, double value);
    void writePortHeader(std::int32_t port);
    // True once any write of this parser failed or was refused. Lines are kept until a block of them
    // is full or the file is closed; asking hands the kept lines to the file first, so the answer
    // covers every write. A file written in place receives its lines only at close().
    bool writeFailed() const;
    // Writes the kept lines, flushes and closes the stream, and after a save puts the file in
    // place; false when a write, the flush, the close or the replacement failed.
    bool close();

    // The file is read once, at the first look-up, and the look-ups answer from its pieces.
    // Look-ups copy at most outSize bytes (terminator included) into out; a missing key leaves
    // the text "Error" there. Results: 0, -8000 (key not found), -1 (null key).
    // kValueBufferSize always holds a whole value.
    std::int32_t parseKeyFromLine(const char* key, char* out, std::size_t outSize);
    std::int32_t parseKey(const char* section, const char* key, char* out, std::size_t outSize);
    std::int32_t parseKeyFromPort(std::int32_t port, const char* key, char* out, std::size_t outSize);

    // 0, or -1 when the key is null or missing or its value contains "Error" (out untouched).
    // Int is std::int32_t, std::uint64_t or std::int64_t.
    template <typename Int>
    std::int32_t parseIntKey(const char* section, const char* key, Int* out);
    std::int32_t parseDoubleKey(const char* section, const char* key, double* out);
    std::int32_t parseIntKeyFromHeader(const char* key, std::int32_t* out);
    template <typename Int>
    std::int32_t parseIntKeyFromPort(std::int32_t port, const char* key, Int* out);
    std::int32_t parseDoubleKeyFromPort(std::int32_t port, const char* key, double* out);

    static std::int32_t getIntValue(const char* text, std::int32_t* out);
    // Text that is no number leaves out unchanged.
    static std::int32_t getIntValue(const char* text, std::uint64_t* out);
    static std::int32_t getIntValue(const char* text, std::int64_t* out);
    static std::int32_t getDoubleValue(const char* text, double* out);

private:
    bool writable() const { return file_ != nullptr || saving_.active(); }
    // Keeps text for the file, "\n" stored as "\r\n"; marks the save failed without a stream.
    void write(std::string_view text);
    // Keeps the line of key and text, the text in quotes when quoted; marks the save failed without
    // a stream or a key.
    void writeLine(const char* key, std::string_view text, bool quoted);
    // Keeps "key=" with room for valueRoom bytes of value after it; where the value goes. Null, with
    // the save marked failed, without a stream or a key.
    char* beginLine(const char* key, std::size_t valueRoom);
    // Ends the kept line whose value ends at end.
    void endLine(char* end);
    // Room for length more kept bytes, where they start, after handing a full block to the stream;
    // marks the stream as written to.
    char* keepRoom(std::size_t length);
    void growKept(std::size_t length);
    // Hands the kept lines to the stream; false when that fails.
    bool writeKept() const;
    // The value of the first line of key after the first line holding section; false when none.
    // port, when it has a section, names section, whose line is then looked for once per reading.
    // plain, when given, tells that the value holds neither a zero byte nor the start of the
    // missing-key marker.
    bool findValue(std::string_view section, std::string_view key, std::string_view* value,
                   std::int32_t port = -1, bool* plain = nullptr);
    // The index of what the stream holds, read when first asked after an open or a write.
    orbi::textfile::ConfigKeyIndex& keyIndex() { return indexed_ ? index_ : readKeyIndex(); }
    orbi::textfile::ConfigKeyIndex& readKeyIndex();
    template <typename T>
    std::int32_t parseTypedKey(std::string_view section, const char* key, T* out, std::int32_t port = -1);
    template <typename T>
    std::int32_t parseTypedKeyFromPort(std::int32_t port, const char* key, T* out);

    std::FILE* file_ = nullptr;
    int descriptor_ = -1;  // a file opened for reading only
    // While saving, file_ is its stream.
    orbi::textfile::ReplacingWrite saving_;
    orbi::tools::logging::LegacyLogFile* log_;
    mutable bool writeFailed_ = false;
    // The kept lines: keptSize_ bytes of keptCapacity_.
    mutable std::unique_ptr<char[]> kept_;
    mutable std::size_t keptSize_ = 0;
    std::size_t keptCapacity_ = 0;
    orbi::textfile::ConfigKeyIndex index_;
    bool indexed_ = false;
    // The piece of each port's section line, once looked for in the current reading.
    static constexpr std::size_t kUnknownPiece = orbi::textfile::ConfigKeyIndex::npos - 1;
    std::size_t portSectionPieces_[kPortCount] = {};
    // The stream stands at its start, unread and unwritten, and holds size_ bytes.
    bool fresh_ = false;
    std::uint64_t size_ = 0;
};
