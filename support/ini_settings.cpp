/*
 * Parses INI-style lines into a map of normalized keys, all under a recursive mutex. load reads
 * the whole file first, then strips '#' comments and surrounding space, tracks the current section
 * and stores each key=value pair. get, set and keysOfSection go through the same case folding, so
 * look-ups match what load stored.
 */
#include "support/ini_settings.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "support/platform/os.h"

namespace orbi::tools {

namespace {

constexpr const char* sectionSeparator = "::";

// Space is judged by the given ctype facet. For example "  a = b  " becomes "a = b", and a text of
// spaces only becomes empty.
std::string trimmed(const std::string& text, const std::ctype<char>& ctype) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && ctype.is(std::ctype_base::space, text[begin])) ++begin;
    while (end > begin && ctype.is(std::ctype_base::space, text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

std::string toUpperCopy(const std::string& text, const std::locale& locale) {
    std::string upper = text;
    // For an empty text the range is empty and nothing is changed.
    std::use_facet<std::ctype<char>>(locale).toupper(&upper[0], &upper[0] + upper.size());
    return upper;
}

bool equalsIgnoreCase(const std::string& text, const char* literal, const std::locale& locale) {
    const std::size_t length = std::strlen(literal);
    if (text.size() != length) return false;
    const auto& ctype = std::use_facet<std::ctype<char>>(locale);
    for (std::size_t i = 0; i < length; ++i) {
        if (ctype.toupper(text[i]) != ctype.toupper(literal[i])) return false;
    }
    return true;
}

IniSettings::IniSettings(bool sectionsEnabled, bool caseSensitive)
    : sectionsEnabled_(sectionsEnabled), caseSensitive_(caseSensitive) {}

std::string IniSettings::normalized(const std::string& key) const {
    // std::locale() is the global locale, the same one load constructs, so look-ups fold case
    // exactly as stored keys were folded.
    return caseSensitive_ ? key : toUpperCopy(key, std::locale());
}

bool IniSettings::load(const std::string& path, bool merge, bool overwrite) {
    templates::platform::RecursiveMutexGuard guard(&mutex_);
    // Settings files are mostly absent; asking for the file's kind tells that for less than a stream.
    if (orbi::os::fileKind(path.c_str()) == orbi::os::FileKind::Missing) return false;
    std::ifstream file(path);
    if (!file.is_open()) return false;
    // Read everything before touching the entries: some systems open a directory as a stream
    // that fails only on the first read, and a failed load must leave the store as it was.
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(std::move(line));
    // Only bad() counts as failure; reaching end of file sets eof and fail, which just ends the
    // loop.
    if (file.bad()) return false;
    if (!merge) entries_.clear();

    const std::locale locale;
    const auto& ctype = std::use_facet<std::ctype<char>>(locale);
    std::string section;
    for (std::string& line : lines) {
        // '#' starts a comment anywhere on the line, inside a value too, so no loaded value can
        // contain '#'.
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        line = trimmed(line, ctype);
        if (line.empty()) continue;

        if (sectionsEnabled_ && line.front() == '[') {
            // Lines of two or fewer characters, such as "[]" or "[a", are dropped. A line like "[
            // ]" sets an empty section, whose entries are then skipped below. A line that opens
            // with '[' but does not end with ']' falls through and is parsed as a key line.
            if (line.size() <= 2) continue;
            if (line.back() == ']') {
                section = trimmed(line.substr(1, line.size() - 2), ctype);
                if (!caseSensitive_) section = toUpperCopy(section, locale);
                continue;
            }
        }
        // With sections on, entries before the first section header are dropped.
        if (sectionsEnabled_ && section.empty()) continue;

        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = trimmed(line.substr(0, equals), ctype);
        // Example: section "NET" and key "port" give "NET::port", which is stored as "NET::PORT"
        // without case sensitivity. A line "=x" still stores an empty key.
        std::string fullKey = sectionsEnabled_ ? section + sectionSeparator + key : key;
        if (!caseSensitive_) fullKey = toUpperCopy(fullKey, locale);
        std::string value = trimmed(line.substr(equals + 1), ctype);
        if (overwrite) {
            entries_[fullKey] = std::move(value);
        } else {
            // emplace keeps an existing entry, so the first value wins within one file and across
            // merged loads.
            entries_.emplace(std::move(fullKey), std::move(value));
        }
    }
    return true;
}

const std::string& IniSettings::get(const std::string& key, bool* found) {
    templates::platform::RecursiveMutexGuard guard(&mutex_);
    auto entry = entries_.find(normalized(key));
    if (found != nullptr) *found = entry != entries_.end();
    // A missing key yields the member default, so the returned reference never points at a
    // temporary.
    return entry != entries_.end() ? entry->second : defaultValue_;
}

bool IniSettings::set(const std::string& key, const std::string& value) {
    if (key.empty()) return false;
    if (sectionsEnabled_) {
        const std::size_t separator = key.find(sectionSeparator);
        if (separator == std::string::npos || separator == 0 || separator + 2 == key.size()) return false;
    }
    templates::platform::RecursiveMutexGuard guard(&mutex_);
    // Unlike load, the key is neither trimmed nor split. Without case sensitivity the whole key is
    // upper-cased, section part included.
    entries_[normalized(key)] = value;
    return true;
}

std::set<std::string> IniSettings::keysOfSection(const std::string& section) const {
    std::set<std::string> keys;
    if (!sectionsEnabled_) return keys;
    const std::string wanted = normalized(section);
    templates::platform::RecursiveMutexGuard guard(&mutex_);
    for (const auto& entry : entries_) {
        const std::size_t separator = entry.first.find(sectionSeparator);
        if (separator == std::string::npos) continue;
        // Only the first "::" splits a stored key: for "A::B::C" the section is "A" and the key
        // "B::C". The keys returned are in their stored, normalized case.
        if (entry.first.compare(0, separator, wanted) == 0 && separator == wanted.size())
            keys.insert(entry.first.substr(separator + 2));
    }
    return keys;
}

bool switchOn(const std::string& value, const std::locale& locale) {
    // The value is not trimmed, so " yes" counts as off.
    for (const char* word : {"yes", "true", "on", "1"}) {
        if (equalsIgnoreCase(value, word, locale)) return true;
    }
    return false;
}

}  // namespace orbi::tools
