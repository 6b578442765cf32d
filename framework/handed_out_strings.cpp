/*
 * Keeps ownership of every string handed to callers in a set of unique_ptr arrays ordered by
 * address: handOut copies the text in, and giveBack finds the exact pointer and removes it,
 * freeing each string at most once.
 */
#include "framework/handed_out_strings.h"

#include <cstring>
#include <memory>

char* HandedOutStrings::handOut(const char* text) {
    const std::size_t length = std::strlen(text);
    std::unique_ptr<char[]> copy(new char[length + 1]);
    std::memcpy(copy.get(), text, length + 1);
    char* handed = copy.get();
    std::lock_guard<std::mutex> lock(mutex_);
    strings_.insert(std::move(copy));
    return handed;
}

bool HandedOutStrings::giveBack(const char* text) {
    // Freed after the lock is given back.
    decltype(strings_)::node_type owned;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = strings_.find(text);
        if (found == strings_.end()) {
            return false;
        }
        // The extracted node owns the string until the function returns, so it is freed outside
        // the lock.
        owned = strings_.extract(found);
    }
    return true;
}

std::size_t HandedOutStrings::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return strings_.size();
}
