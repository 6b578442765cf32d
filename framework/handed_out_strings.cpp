#include "framework/handed_out_strings.h"

#include <cstring>
#include <memory>

HandedOutStrings::~HandedOutStrings() {
    for (char* text : strings_) {
        delete[] text;
    }
}

char* HandedOutStrings::handOut(const char* text) {
    const std::size_t length = std::strlen(text);
    std::unique_ptr<char[]> copy(new char[length + 1]);
    std::memcpy(copy.get(), text, length + 1);
    std::lock_guard<std::mutex> lock(mutex_);
    strings_.insert(copy.get());
    return copy.release();
}

bool HandedOutStrings::giveBack(const char* text) {
    char* owned = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = strings_.find(text);
        if (found == strings_.end()) {
            return false;
        }
        owned = *found;
        strings_.erase(found);
    }
    delete[] owned;
    return true;
}

std::size_t HandedOutStrings::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return strings_.size();
}
