#include "framework/config_index.h"

#include <cstring>

#include "framework/text_file.h"

namespace orbi::textfile {

namespace {

std::uint64_t hashKey(std::string_view key) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ key.size();
    const char* p = key.data();
    std::size_t left = key.size();
    for (; left >= 8; left -= 8, p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 29;
    }
    // The last characters in at most two loads, which overlap when fewer than eight are left; with
    // the length hashed first, they tell the keys apart as the characters themselves would.
    std::uint64_t tail = 0;
    if (left >= 4) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        std::memcpy(&low, p, 4);
        std::memcpy(&high, p + left - 4, 4);
        tail = low | std::uint64_t{high} << 32;
    } else if (left > 0) {
        tail = std::uint64_t{static_cast<unsigned char>(p[0])} |
               std::uint64_t{static_cast<unsigned char>(p[left / 2])} << 8 |
               std::uint64_t{static_cast<unsigned char>(p[left - 1])} << 16;
    }
    // One more multiply spreads the tail; folding the high half in reaches the low bits that pick
    // the slot.
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    hash ^= hash >> 32;
    return hash;
}

}  // namespace

void ConfigKeyIndex::clear() {
    text_.reset();
    pieces_.clear();
    slots_.clear();
    holding_.clear();
    lastFound_ = npos;
    lastAfter_ = npos;
}

bool ConfigKeyIndex::load(std::FILE* file, bool atStart, std::size_t sizeHint) {
    clear();
    if (file == nullptr) return false;
    // The size is only a guess: a stream that cannot seek is read in growing blocks.
    std::size_t capacity = sizeHint + 1;
    if (!atStart) {
        capacity = 4096;
        if (std::fseek(file, 0, SEEK_END) == 0) {
            long end = std::ftell(file);
            if (end > 0) capacity = static_cast<std::size_t>(end) + 1;
        }
        std::rewind(file);
    }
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
    if (std::ferror(file) != 0 || size >= ConfigKeyIndex::kNone) return false;
    text_ = std::move(buffer);
    cut(size);
    index();
    return true;
}

void ConfigKeyIndex::cut(std::size_t size) {
    char* text = text_.get();
    pieces_.reserve(size / 16 + 1);
    std::size_t read = 0;
    while (read < size) {
        const void* found = std::memchr(text + read, '\n', size - read);
        std::size_t lineEnd =
            found == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(found) - text) + 1;
        std::size_t length = lineEnd - read;
        // Only a carriage return right before the line feed belongs to the line end; the line
        // keeps its place and ends one character earlier.
        if (found != nullptr && length >= 2 && text[lineEnd - 2] == '\r') {
            --length;
            text[lineEnd - 2] = '\n';
        }
        for (std::size_t offset = 0; offset < length; offset += kMaxPiece) {
            pieces_.emplace_back();
            pieces_.back().start = static_cast<Number>(read + offset);
            pieces_.back().length =
                static_cast<Number>(length - offset < kMaxPiece ? length - offset : kMaxPiece);
        }
        read = lineEnd;
    }
}

void ConfigKeyIndex::index() {
    const std::size_t pieces = pieceCount();
    std::size_t capacity = 16;
    while (capacity < pieces * 2) capacity *= 2;
    slots_.assign(capacity, Slot{});
    const std::size_t mask = capacity - 1;
    for (std::size_t p = 0; p < pieces; ++p) {
        const std::string_view text = piece(p);
        const void* equals = std::memchr(text.data(), '=', text.size());
        if (equals == nullptr) continue;
        pieces_[p].keyLength = static_cast<Number>(static_cast<const char*>(equals) - text.data());
        const std::string_view key = keyOf(p);
        const std::uint64_t hash = hashKey(key);
        const Number shortHash = static_cast<Number>(hash >> 32);
        for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.first == kNone) {
                slot = Slot{shortHash, static_cast<Number>(p)};
                pieces_[p].lastSame = static_cast<Number>(p);
                break;
            }
            if (slot.hash == shortHash && keyOf(slot.first) == key) {
                Piece& first = pieces_[slot.first];
                pieces_[first.lastSame].nextSame = static_cast<Number>(p);
                pieces_[p].previousSame = first.lastSame;
                first.lastSame = static_cast<Number>(p);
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
    // The piece after the last answer is the answer when it holds the key and no piece of the
    // same key lies between it and `after`.
    if (after == lastAfter_ && lastFound_ + 1 < pieceCount()) {
        const std::size_t next = lastFound_ + 1;
        const Piece& candidate = pieces_[next];
        if (candidate.keyLength == key.size() &&
            (candidate.previousSame == kNone || candidate.previousSame <= after) && keyOf(next) == key) {
            lastFound_ = next;
            return next;
        }
    }
    std::size_t found = npos;
    if (key.find('=') != std::string_view::npos) {
        // Not a key the index files: the key line is told by the "=" right after the key.
        for (std::size_t p = after + 1; p < pieceCount() && found == npos; ++p) {
            const std::string_view text = piece(p);
            if (text.size() > key.size() && text.compare(0, key.size(), key) == 0 && text[key.size()] == '=')
                found = p;
        }
        return found;
    }
    const std::uint64_t hash = hashKey(key);
    const Number shortHash = static_cast<Number>(hash >> 32);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.first == kNone) return npos;
        if (slot.hash != shortHash || keyOf(slot.first) != key) continue;
        Number next = slot.first;
        while (next != kNone && next <= after) next = pieces_[next].nextSame;
        if (next != kNone) found = next;
        break;
    }
    if (found != npos) {
        lastFound_ = found;
        lastAfter_ = after;
    }
    return found;
}

}  // namespace orbi::textfile
