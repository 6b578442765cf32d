#include "framework/config_index.h"

#include <cstring>

#include "framework/text_file.h"

namespace orbi::textfile {

namespace {

std::size_t hashKey(std::string_view key) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ key.size();
    const char* p = key.data();
    std::size_t left = key.size();
    for (; left >= 8; left -= 8, p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 29;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, p, left);
    hash ^= tail;
    // The final mix spreads every input bit over the low bits that pick the slot.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ull;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
}

}  // namespace

void ConfigKeyIndex::clear() {
    text_.reset();
    starts_.clear();
    keyLengths_.clear();
    nextSame_.clear();
    slots_.clear();
    holding_.clear();
}

bool ConfigKeyIndex::load(std::FILE* file) {
    clear();
    if (file == nullptr) return false;
    // The size is only a hint: a stream that cannot seek is read in growing blocks.
    std::size_t capacity = 4096;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long end = std::ftell(file);
        if (end > 0) capacity = static_cast<std::size_t>(end) + 1;
    }
    std::rewind(file);
    std::unique_ptr<char[]> buffer(new char[capacity]);
    std::size_t size = 0;
    for (;;) {
        size += std::fread(buffer.get() + size, 1, capacity - size, file);
        if (size < capacity) break;
        std::unique_ptr<char[]> grown(new char[capacity * 2]);
        std::memcpy(grown.get(), buffer.get(), size);
        buffer = std::move(grown);
        capacity *= 2;
    }
    if (std::ferror(file) != 0) return false;
    text_ = std::move(buffer);
    cut(size);
    index();
    return true;
}

void ConfigKeyIndex::assign(std::string_view bytes) {
    clear();
    text_.reset(new char[bytes.size() + 1]);
    if (!bytes.empty()) std::memcpy(text_.get(), bytes.data(), bytes.size());
    cut(bytes.size());
    index();
}

void ConfigKeyIndex::cut(std::size_t size) {
    char* text = text_.get();
    starts_.reserve(size / 16 + 2);
    std::size_t read = 0;
    std::size_t written = 0;
    while (read < size) {
        const void* found = std::memchr(text + read, '\n', size - read);
        std::size_t lineEnd =
            found == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(found) - text) + 1;
        std::size_t length = lineEnd - read;
        // Only a carriage return right before the line feed belongs to the line end.
        bool crlf = found != nullptr && length >= 2 && text[lineEnd - 2] == '\r';
        if (crlf) {
            --length;
            if (written != read) std::memmove(text + written, text + read, length - 1);
            text[written + length - 1] = '\n';
        } else if (written != read) {
            std::memmove(text + written, text + read, length);
        }
        for (std::size_t offset = 0; offset < length; offset += kMaxPiece)
            starts_.push_back(written + offset);
        written += length;
        read = lineEnd;
    }
    starts_.push_back(written);
}

void ConfigKeyIndex::index() {
    const std::size_t pieces = pieceCount();
    keyLengths_.assign(pieces, npos);
    nextSame_.assign(pieces, npos);
    std::size_t capacity = 16;
    while (capacity < pieces * 2) capacity *= 2;
    slots_.assign(capacity, Slot{});
    const std::size_t mask = capacity - 1;
    for (std::size_t p = 0; p < pieces; ++p) {
        const std::string_view text = piece(p);
        const void* equals = std::memchr(text.data(), '=', text.size());
        if (equals == nullptr) continue;
        keyLengths_[p] = static_cast<std::size_t>(static_cast<const char*>(equals) - text.data());
        const std::string_view key = keyOf(p);
        const std::size_t hash = hashKey(key);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.first == npos) {
                slot = Slot{hash, p, p};
                break;
            }
            if (slot.hash == hash && keyOf(slot.first) == key) {
                nextSame_[slot.last] = p;
                slot.last = p;
                break;
            }
        }
    }
}

std::size_t ConfigKeyIndex::firstPieceHolding(std::string_view text) const {
    for (const auto& [known, found] : holding_) {
        if (known == text) return found;
    }
    std::size_t found = npos;
    for (std::size_t p = 0; p < pieceCount() && found == npos; ++p) {
        if (piece(p).find(text) != std::string_view::npos) found = p;
    }
    holding_.emplace_back(std::string(text), found);
    return found;
}

std::size_t ConfigKeyIndex::firstKeyPieceAfter(std::string_view key, std::size_t after) const {
    if (after == npos || slots_.empty()) return npos;
    if (key.find('=') != std::string_view::npos) {
        // Not a key the index files: the key line is told by the "=" right after the key.
        for (std::size_t p = after + 1; p < pieceCount(); ++p) {
            const std::string_view text = piece(p);
            if (text.size() > key.size() && text.compare(0, key.size(), key) == 0 && text[key.size()] == '=')
                return p;
        }
        return npos;
    }
    const std::size_t hash = hashKey(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.first == npos) return npos;
        if (slot.hash != hash || keyOf(slot.first) != key) continue;
        std::size_t p = slot.first;
        while (p != npos && p <= after) p = nextSame_[p];
        return p;
    }
}

}  // namespace orbi::textfile
