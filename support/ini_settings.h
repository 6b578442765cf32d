// Thread-safe store of key-value settings read from INI-style files. With sections on, an entry
// is stored under "<section>::<key>"; without case sensitivity, keys and section names are
// upper-cased on the way in and in look-ups (values keep their case).
#pragma once

#include <locale>
#include <map>
#include <set>
#include <string>

#include "support/locks.h"

namespace orbi::tools {

class IniSettings {
public:
    IniSettings(bool sectionsEnabled, bool caseSensitive);
    ~IniSettings() = default;
    IniSettings(const IniSettings&) = delete;
    IniSettings& operator=(const IniSettings&) = delete;

    // The flags may be changed after construction, before the store is used.
    void setSectionsEnabled(bool enabled) { sectionsEnabled_ = enabled; }
    void setCaseSensitive(bool caseSensitive) { caseSensitive_ = caseSensitive; }
    bool sectionsEnabled() const { return sectionsEnabled_; }
    bool caseSensitive() const { return caseSensitive_; }

    // False, with the entries untouched, when the file cannot be opened. Without merge the
    // entries are cleared first; without overwrite the first value of a key wins.
    bool load(const std::string& path, bool merge, bool overwrite);
    // The stored value, or the empty default; copy it at once (valid until the entry changes).
    const std::string& get(const std::string& key, bool* found = nullptr);
    // False for an empty key and, with sections on, for a key without an inner "::".
    bool set(const std::string& key, const std::string& value);
    // The key part of every entry whose section part equals the section exactly.
    std::set<std::string> keysOfSection(const std::string& section) const;

private:
    std::string normalized(const std::string& key) const;

    std::map<std::string, std::string> entries_;
    bool sectionsEnabled_;
    bool caseSensitive_;
    mutable templates::platform::RecursiveMutex mutex_;
    const std::string defaultValue_;
};

std::string toUpperCopy(const std::string& text, const std::locale& locale);
// Same length and equal character by character after upper-casing both; no trimming.
bool equalsIgnoreCase(const std::string& text, const char* literal, const std::locale& locale);
// The on form of switches, for environment variables and settings entries alike: "yes", "true",
// "on" or "1", in any case of the given locale.
bool switchOn(const std::string& value, const std::locale& locale = std::locale());

}  // namespace orbi::tools
