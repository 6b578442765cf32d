// Loading a configuration file, and what fgsim finds in the file itself: why the applet refused
// it, and which of its values the applet did not take.
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/error_codes.h"
#include "sim/fgsim/fgsim.h"
#include "sim/fgsim/parameters.h"

using tavrin5::ParameterInfoNode;
using tavrin5::host::Board;
namespace fs = std::filesystem;

namespace fgsim {

namespace {

constexpr std::size_t npos = std::string::npos;
// The largest configuration file the applets read.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{16} << 20;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool isKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A configuration file as lines, read the way the applets read it: lines end in LF or CR LF,
// the first line of a key after a section line counts, and a key counts only where a line starts
// with it and "=".
class ConfigText {
public:
    static std::optional<ConfigText> read(const std::string& path) {
        std::error_code error;
        if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > kMaxFileBytes || error)
            return std::nullopt;
        std::ifstream stream(path, std::ios::binary);
        if (!stream) return std::nullopt;
        ConfigText text;
        std::string line;
        while (std::getline(stream, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            text.lines_.push_back(line);
        }
        return text;
    }

    std::size_t size() const { return lines_.size(); }
    const std::string& line(std::size_t i) const { return lines_[i]; }

    // The first line that holds the text anywhere.
    std::size_t lineHolding(std::string_view text) const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].find(text) != npos) return i;
        }
        return npos;
    }

    // The first line that ends in the text (a section line holds its name and then the line end).
    std::size_t lineEndingIn(std::string_view text) const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const std::string& l = lines_[i];
            if (l.size() >= text.size() && l.compare(l.size() - text.size(), text.size(), text) == 0)
                return i;
        }
        return npos;
    }

    // The first line after the line `after` that starts with the key and "=".
    std::size_t keyLine(std::string_view key, std::size_t after) const {
        for (std::size_t i = after + 1; i < lines_.size(); ++i) {
            if (startsWithKey(lines_[i], key)) return i;
        }
        return npos;
    }

    // The first line after `after` that holds the key written with blanks before it or around its "=".
    std::size_t keyLineWithBlanks(std::string_view key, std::size_t after) const {
        for (std::size_t i = after + 1; i < lines_.size(); ++i) {
            if (holdsKeyWithBlanks(lines_[i], key)) return i;
        }
        return npos;
    }

    static bool holdsKeyWithBlanks(std::string_view line, std::string_view key) {
        std::size_t at = 0;
        while (at < line.size() && isBlank(line[at])) ++at;
        if (line.compare(at, key.size(), key) != 0) return false;
        std::size_t end = at + key.size();
        while (end < line.size() && isBlank(line[end])) ++end;
        return end < line.size() && line[end] == '=' && !startsWithKey(line, key);
    }

    // The keys after the line `after` with their values, each key at its first line.
    std::vector<std::pair<std::string, std::string>> keysAfter(std::size_t after) const {
        std::vector<std::pair<std::string, std::string>> keys;
        std::unordered_set<std::string> seen;
        for (std::size_t i = after + 1; i < lines_.size(); ++i) {
            const std::string& l = lines_[i];
            std::size_t end = 0;
            while (end < l.size() && isKeyCharacter(l[end])) ++end;
            if (end == 0 || end >= l.size() || l[end] != '=') continue;
            std::string key = l.substr(0, end);
            if (seen.insert(key).second) keys.emplace_back(std::move(key), std::string(valueOf(l, end)));
        }
        return keys;
    }

    // The value of a key's line as the applets read it: after the "=" and the delimiters that
    // follow it, up to the next delimiter.
    static std::string_view valueOf(std::string_view line, std::size_t keyLength) {
        const auto isDelimiter = [](char c) { return c == '=' || c == ';' || c == '\''; };
        std::size_t begin = keyLength + 1;
        while (begin < line.size() && isDelimiter(line[begin])) ++begin;
        std::size_t end = begin;
        while (end < line.size() && !isDelimiter(line[end])) ++end;
        return line.substr(begin, end - begin);
    }

    // The second piece of the line cut at runs of "=" and "'", as the header's applet name is read.
    static std::string secondPiece(const std::string& line) {
        std::size_t begin = line.find_first_of("='");
        if (begin == npos) return std::string();
        begin = line.find_first_not_of("='", begin);
        if (begin == npos) return std::string();
        const std::size_t end = line.find_first_of("='", begin);
        return line.substr(begin, end == npos ? npos : end - begin);
    }

    void write(const std::string& path, std::size_t leftOut) const {
        std::ofstream stream(path, std::ios::binary);
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (i != leftOut) stream << lines_[i] << "\r\n";
        }
    }

private:
    static bool startsWithKey(std::string_view line, std::string_view key) {
        return line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=';
    }

    std::vector<std::string> lines_;
};

constexpr std::string_view kHeaderSection = "[Kamerasektion]";
constexpr std::string_view kPortSection = "[Port A]";

std::string lineNumber(std::size_t line) {
    return "line " + std::to_string(line + 1);
}

std::string blanksMessage(const ConfigText& text, std::size_t line, const std::string& key,
                          const std::string& applet) {
    return key + " is written with blanks (" + lineNumber(line) + ": \"" + text.line(line) + "\"); " +
           applet + " reads only " + key + "=...";
}

// A folder of its own under the system's temporary folder, removed with what it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        const fs::path base = fs::temp_directory_path(error);
        if (error) return;
        std::random_device random;
        for (int attempt = 0; attempt < 8 && path_.empty(); ++attempt) {
            const fs::path candidate =
                base / ("fgsim-" + std::to_string(random()) + std::to_string(random()));
            // Made here or not at all: a folder that is already there may belong to someone else.
            if (fs::create_directory(candidate, error)) path_ = candidate;
        }
    }
    ~ScratchFolder() {
        std::error_code error;
        if (!path_.empty()) fs::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool made() const { return !path_.empty(); }
    std::string file(const char* name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// The first key of the applet's own files that the file lacks and that the applet cannot load
// without. Which keys loading needs is found by loading the applet's own file of the present
// values with one key left out; a failed load changes nothing, a successful one sets every value
// as it is.
std::string missingKey(Board& board, const ConfigText& text, std::size_t portLine,
                       const std::string& applet) {
    const ScratchFolder scratch;
    if (!scratch.made()) return std::string();
    const std::string ownFile = scratch.file("present.tcf");
    if (board.fn().Fg_saveConfig(board.handle(), ownFile.c_str()) != 0) return std::string();
    const std::optional<ConfigText> own = ConfigText::read(ownFile);
    if (!own) return std::string();
    const std::size_t ownPortLine = own->lineEndingIn(kPortSection);
    if (ownPortLine == npos) return std::string();
    const std::string probe = scratch.file("probe.tcf");
    for (const auto& [key, value] : own->keysAfter(ownPortLine)) {
        if (text.keyLine(key, portLine) != npos) continue;
        own->write(probe, own->keyLine(key, ownPortLine));
        if (board.fn().Fg_loadConfig(board.handle(), probe.c_str()) == 0) continue;
        const std::size_t blanks = text.keyLineWithBlanks(key, portLine);
        if (blanks != npos) return blanksMessage(text, blanks, key, applet);
        return "the file lacks " + key + ", which " + applet + " needs";
    }
    return std::string();
}

// The cause of a refused file that the file shows, in the order in which the applet reads it;
// empty when none is found.
std::string refusalCause(Board& board, const std::string& file, std::int32_t code) {
    std::error_code error;
    if (code == ERR_FILE_NOT_FOUND) {
        const fs::file_status status = fs::status(file, error);
        if (!fs::exists(status)) return "there is no file '" + file + "'";
        if (!fs::is_regular_file(status)) return "'" + file + "' is not a regular file";
        return "'" + file + "' cannot be opened for reading";
    }
    if (code == ERR_FILE_IO && fs::is_regular_file(file, error) && fs::file_size(file, error) > kMaxFileBytes)
        return "'" + file + "' is larger than 16 MiB, more than a configuration file holds";
    if (code != ERR_CONFIG_LOAD_FAILED) return std::string();
    const std::optional<ConfigText> text = ConfigText::read(file);
    if (!text) return std::string();
    const std::string applet = appletName(board);
    if (text->lineHolding("Hersteller") == npos) return "the file has no header line Hersteller=...";
    const std::size_t typeLine = text->lineHolding("Typ");
    if (typeLine == npos) return "the file has no header line Typ=... naming the applet";
    // The applet reads the name up to the next "=" or "'", the line end included.
    const std::string type = ConfigText::secondPiece(text->line(typeLine) + "\n");
    if (type != applet) {
        const std::string& line = text->line(typeLine);
        if (ConfigText::holdsKeyWithBlanks(line, "Typ")) return blanksMessage(*text, typeLine, "Typ", applet);
        const std::string named(trimmed(type.substr(0, type.find_first_of(";\n"))));
        if (named == applet) {
            return "the applet's name stands without quotes (" + lineNumber(typeLine) + ": \"" + line +
                   "\"); " + applet + " reads only Typ='" + applet + "';";
        }
        return "the file was saved by " + named + ", not " + applet + " (" + lineNumber(typeLine) + ": \"" +
               line + "\")";
    }
    const std::size_t headerLine = text->lineEndingIn(kHeaderSection);
    if (headerLine == npos) return "the file has no header line [Kamerasektion]";
    if (text->keyLine("AktivePort", headerLine) == npos) {
        const std::size_t blanks = text->keyLineWithBlanks("AktivePort", headerLine);
        if (blanks != npos) return blanksMessage(*text, blanks, "AktivePort", applet);
        return "the file has no header line AktivePort=... after [Kamerasektion]";
    }
    const std::size_t portLine = text->lineEndingIn(kPortSection);
    if (portLine == npos) return "the file has no line [Port A] that starts the section of the parameters";
    return missingKey(board, *text, portLine, applet);
}

bool isIntegerKind(std::int32_t kind) {
    return kind == tavrin5::NODE_UINT32 || kind == tavrin5::NODE_INT32 || kind == tavrin5::NODE_ENUMERATION ||
           kind == tavrin5::NODE_UINT64 || kind == tavrin5::NODE_INT64;
}

// Whether the value read back is the file's value, as far as the file can tell: numbers as numbers
// (doubles to the twelve significant digits that the file keeps), texts as they stand.
bool sameValue(std::int32_t kind, std::string_view file, const std::string& readBack) {
    if (kind == tavrin5::NODE_STRING) return file == readBack;
    file = trimmed(file);
    if (isIntegerKind(kind)) {
        // Enough for every integer kind: unsigned 64-bit values compare as their text.
        std::int64_t a = 0;
        std::int64_t b = 0;
        const auto parsedA = std::from_chars(file.data(), file.data() + file.size(), a);
        const auto parsedB = std::from_chars(readBack.data(), readBack.data() + readBack.size(), b);
        if (parsedA.ec != std::errc() || parsedB.ec != std::errc()) return file == readBack;
        return a == b;
    }
    double a = 0;
    double b = 0;
    const auto parsedA = std::from_chars(file.data(), file.data() + file.size(), a);
    const auto parsedB = std::from_chars(readBack.data(), readBack.data() + readBack.size(), b);
    if (parsedA.ec != std::errc() || parsedB.ec != std::errc()) return false;
    char textA[64];
    char textB[64];
    const auto endA = std::to_chars(textA, textA + sizeof textA, a, std::chars_format::general, 12).ptr;
    const auto endB = std::to_chars(textB, textB + sizeof textB, b, std::chars_format::general, 12).ptr;
    return std::string_view(textA, static_cast<std::size_t>(endA - textA)) ==
           std::string_view(textB, static_cast<std::size_t>(endB - textB));
}

// Warns of every writable parameter, and every file name, whose value in the file's parameter
// section is not what the applet reads back after the load.
void reportValuesNotTaken(Board& board, const std::string& file, std::ostream& err) {
    const std::optional<ConfigText> text = ConfigText::read(file);
    if (!text) return;
    const std::size_t portLine = text->lineEndingIn(kPortSection);
    if (portLine == npos) return;
    for (const auto& [key, value] : text->keysAfter(portLine)) {
        const ParameterInfoNode* node = findNodeByName(board, key);
        if (node == nullptr) continue;
        // A read-only number may be one that the applet only reports; a text is a file name that
        // loading reads whatever its node's access (the custom table file under the processing type).
        if ((node->access & 2) == 0 && node->kind != tavrin5::NODE_STRING) continue;
        if (!isIntegerKind(node->kind) && node->kind != tavrin5::NODE_DOUBLE &&
            node->kind != tavrin5::NODE_STRING)
            continue;
        Parameter parameter;
        parameter.id = node->id;
        parameter.name = key;
        parameter.node = node;
        std::string readBack;
        if (readPlainValue(board, parameter, &readBack) != 0 || sameValue(node->kind, value, readBack))
            continue;
        err << "fgsim: warning: " << key << "=" << value << " not taken: kept " << readValue(board, parameter)
            << "\n";
    }
}

}  // namespace

void loadConfiguration(Board& board, const std::string& file, std::ostream& out, std::ostream& err) {
    const std::int32_t code = board.fn().Fg_loadConfig(board.handle(), file.c_str());
    if (code != 0) {
        std::string message = "load " + file + ": " + describeError(code);
        const std::string cause = refusalCause(board, file, code);
        if (!cause.empty()) message += "\n" + cause;
        throw CommandError{message};
    }
    out << "configuration loaded from " << file << "\n";
    reportValuesNotTaken(board, file, err);
}

}  // namespace fgsim
