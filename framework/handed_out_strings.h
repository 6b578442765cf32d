// Strings that typed reads with VALUE_TYPE_STRING_ALLOCATED handed to the caller and that have not
// come back. A give-back does not take the parameter lock, so the set guards itself against a
// read on another thread.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <set>

class HandedOutStrings {
public:
    HandedOutStrings() = default;
    ~HandedOutStrings() = default;
    HandedOutStrings(const HandedOutStrings&) = delete;
    HandedOutStrings& operator=(const HandedOutStrings&) = delete;

    // A new copy of the text with its terminating zero, owned here until given back.
    char* handOut(const char* text);
    // Frees a string that handOut returned; false for any other pointer, null included.
    bool giveBack(const char* text);
    std::size_t size() const;

private:
    // Ordered by address, found by any pointer.
    struct ByAddress {
        using is_transparent = void;
        bool operator()(const std::unique_ptr<char[]>& a, const std::unique_ptr<char[]>& b) const {
            return std::less<>()(a.get(), b.get());
        }
        bool operator()(const std::unique_ptr<char[]>& a, const char* b) const {
            return std::less<>()(a.get(), b);
        }
        bool operator()(const char* a, const std::unique_ptr<char[]>& b) const {
            return std::less<>()(a, b.get());
        }
    };

    mutable std::mutex mutex_;
    std::set<std::unique_ptr<char[]>, ByAddress> strings_;
};
