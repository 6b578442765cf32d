#include "framework/config_index.h"

#include <algorithm>
#include <cstring>

#include "framework/text_file.h"
#include "support/platform/os.h"

namespace orbi::textfile {

namespace {

// FNV-1a over the key's characters; the high half picks the filter's bit and the low bits the
// bucket, so it is folded once to spread both.
std::uint64_t hashKey(std::string_view key) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return hash ^ (hash >> 29);
}

inline std::uint64_t hashText(const char* text, std::size_t length) {
    return hashKey(std::string_view(text, length));
}

bool isValueDelimiter(char c) {
    return c == '=' || c == ';' || c == '\'';
}

// The length of the value that starts at text, at most left characters long: up to its first
// delimiter; plain as for keyValue.
std::size_t valueLength(const char* text, std::size_t left, bool* plain) {
    std::size_t end = 0;
    bool marked = false;
    for (; end < left && !isValueDelimiter(text[end]); ++end) {
        marked = marked || text[end] == '\0' || text[end] == kMissingMarker[0];
    }
    *plain = !marked;
    return end;
}

}  // namespace

std::string_view ConfigKeyIndex::keyValue(std::string_view text, std::size_t keyLength, bool* plain) {
    // The piece starts with the key and "=".
    std::size_t begin = keyLength + 1;
    while (begin < text.size() && isValueDelimiter(text[begin])) ++begin;
    *plain = true;
    std::size_t length = 0;
    if (begin < text.size() && text[begin] != '\n')
        length = valueLength(text.data() + begin, text.size() - begin, plain);
    return text.substr(begin, length);
}

void ConfigKeyIndex::clear() {
    buffer_.reset();
    text_ = nullptr;
    size_ = 0;
    cut_ = 0;
    pieces_.clear();
    buckets_.reset();
    bucketMask_ = 0;
    filterMask_ = 0;
    filter_.reset();
    keys_ = 0;
    holding_.clear();
}

bool ConfigKeyIndex::load(std::FILE* file, bool atStart, std::size_t sizeHint) {
    clear();
    if (file == nullptr) return false;
    // The size is only a guess: a stream that cannot seek is read in growing blocks.
    if (!atStart) {
        sizeHint = 4095;
        if (std::fseek(file, 0, SEEK_END) == 0) {
            long end = std::ftell(file);
            if (end > 0) sizeHint = static_cast<std::size_t>(end);
        }
        std::rewind(file);
    }
    return fill(sizeHint, atStart && sizeHint > 0, [file](char* into, std::size_t count) {
        const std::size_t read = std::fread(into, 1, count, file);
        return std::ferror(file) != 0 ? std::int64_t{-1} : static_cast<std::int64_t>(read);
    });
}

bool ConfigKeyIndex::load(int descriptor, std::size_t sizeHint) {
    clear();
    if (descriptor < 0) return false;
    return fill(sizeHint, sizeHint > 0, [descriptor](char* into, std::size_t count) {
        return os::readDescriptor(descriptor, into, count);
    });
}

template <typename Read>
bool ConfigKeyIndex::fill(std::size_t sizeHint, bool sizeKnown, Read read) {
    // A known size was just asked of the open file: asking for one character more would only take
    // one more system call to learn that there is none. Otherwise one more than the guess is
    // asked for, so that a full read tells that the end may not have been reached.
    std::size_t capacity = sizeKnown ? sizeHint : sizeHint + 1;
    std::unique_ptr<char[]> buffer(new char[capacity]);
    std::size_t size = 0;
    for (;;) {
        const std::int64_t got = read(buffer.get() + size, capacity - size);
        if (got < 0) return false;
        size += static_cast<std::size_t>(got);
        if (sizeKnown || size < capacity) break;
        std::unique_ptr<char[]> grown(new char[capacity * 2]);
        std::memcpy(grown.get(), buffer.get(), size);
        buffer = std::move(grown);
        capacity *= 2;
    }
    if (size >= ConfigKeyIndex::kNone) return false;
    buffer_ = std::move(buffer);
    text_ = buffer_.get();
    size_ = size;
    pieces_.reserve(size / 16 + 1);
    // A bucket per thirty-two characters, grown for files of shorter lines; a filter bit per
    // character, so that few keys share a bit.
    std::size_t buckets = 16;
    while (buckets < size / 32) buckets *= 2;
    emptyBuckets(buckets);
    std::size_t filterBits = 512;
    while (filterBits < size) filterBits *= 2;
    filter_.reset(new std::uint64_t[filterBits / 64]);
    std::memset(filter_.get(), 0, filterBits / 8);
    filterMask_ = filterBits - 1;
    return true;
}

const char* ConfigKeyIndex::lineFeedFrom(const char* from) const {
    const char* const end = text_ + size_;
    if (from >= end) return end;
    const void* found = std::memchr(from, '\n', static_cast<std::size_t>(end - from));
    return found != nullptr ? static_cast<const char*>(found) : end;
}

bool ConfigKeyIndex::takeNewKeyLine(std::string_view key, std::string_view* value, bool* plain) {
    const std::size_t keyLength = key.size();
    if (size_ - cut_ <= keyLength) return false;
    char* const line = text_ + cut_;
    // A key holding a line feed runs over the line's end, and one holding "=" is not the line's
    // key: the line starts with the key's characters, so it is asked whether they hold either.
    if (line[keyLength] != '=' || std::string_view(line, keyLength) != key ||
        std::any_of(key.begin(), key.end(), [](char c) { return c == '\n' || c == '='; }))
        return false;
    const std::uint64_t hash = hashKey(key);
    // A key cut before may have a piece that comes first; most keys are new, and their filter bit
    // tells so.
    if (firstOfKey(key, hash) != kNone) return false;
    const char* const end = text_ + size_;
    const char* const lineFeed = lineFeedFrom(line + keyLength + 1);
    const bool ended = lineFeed != end;
    const bool crLf = ended && lineFeed[-1] == '\r';
    // The piece ends after the line feed, or after the carriage return read as one.
    const std::size_t length = static_cast<std::size_t>(lineFeed - line) + (ended && !crLf ? 1 : 0);
    // A line longer than one piece is cut by the general path.
    if (length > kMaxPiece) return false;
    if (crLf) line[length - 1] = '\n';
    *value = keyValue(std::string_view(line, length), keyLength, plain);
    const std::size_t lineEnd = cut_ + static_cast<std::size_t>(lineFeed - line) + (ended ? 1 : 0);
    Piece& piece = pieces_.emplace_back();
    piece.start = static_cast<Number>(cut_);
    piece.length = static_cast<Number>(length);
    piece.keyLength = static_cast<Number>(keyLength);
    addKey(pieces_.size() - 1, hash);
    cut_ = lineEnd;
    return true;
}

bool ConfigKeyIndex::cutLine(const Wanted* wanted, std::size_t* found) {
    if (cut_ >= size_) return false;
    char* text = text_;
    const char* lineFeed = lineFeedFrom(text + cut_);
    const bool ended = lineFeed != text + size_;
    const std::size_t lineEnd = static_cast<std::size_t>(lineFeed - text) + (ended ? 1 : 0);
    std::size_t length = lineEnd - cut_;
    // Only a carriage return right before the line feed belongs to the line end; the line keeps its
    // place and ends one character earlier.
    if (ended && length >= 2 && text[lineEnd - 2] == '\r') {
        --length;
        text[lineEnd - 2] = '\n';
    }
    for (std::size_t offset = 0; offset < length; offset += kMaxPiece) {
        // Filled in place: a piece put together aside and copied in is read back in one piece
        // right after its fields were stored one by one, which stalls the processor.
        Piece& piece = pieces_.emplace_back();
        piece.start = static_cast<Number>(cut_ + offset);
        piece.length = static_cast<Number>(length - offset < kMaxPiece ? length - offset : kMaxPiece);
        const std::size_t p = pieces_.size() - 1;
        if (indexPiece(p, *found == npos ? wanted : nullptr)) *found = p;
    }
    cut_ = lineEnd;
    return true;
}

bool ConfigKeyIndex::indexPiece(std::size_t p, const Wanted* wanted) {
    Piece& piece = pieces_[p];
    const char* text = text_ + piece.start;
    // The wanted key holds no "=": a piece that starts with it and "=" has it as its key, and the
    // look-up already knows its first piece (kNone while it has none).
    if (wanted != nullptr && piece.length > wanted->key.size() && text[wanted->key.size()] == '=' &&
        std::string_view(text, wanted->key.size()) == wanted->key) {
        piece.keyLength = static_cast<Number>(wanted->key.size());
        fileUnder(p, wanted->first, wanted->hash);
        return true;
    }
    const std::size_t equals = std::string_view(text, piece.length).find('=');
    if (equals == std::string_view::npos) return false;
    piece.keyLength = static_cast<Number>(equals);
    const std::uint64_t hash = hashText(text, piece.keyLength);
    fileUnder(p, firstOfKey(keyOf(p), hash), hash);
    return false;
}

void ConfigKeyIndex::fileUnder(std::size_t p, Number first, std::uint64_t hash) {
    if (first == kNone) {
        addKey(p, hash);
        return;
    }
    Piece& firstPiece = pieces_[first];
    pieces_[firstPiece.lastSame].nextSame = static_cast<Number>(p);
    firstPiece.lastSame = static_cast<Number>(p);
}

std::uint64_t& ConfigKeyIndex::filterWord(std::uint64_t hash, std::uint64_t* bit) {
    const std::size_t index = static_cast<std::size_t>(hash >> 32) & filterMask_;
    *bit = std::uint64_t{1} << (index % 64);
    return filter_[index / 64];
}

ConfigKeyIndex::Number ConfigKeyIndex::firstOfKey(std::string_view key, std::uint64_t hash) {
    std::uint64_t bit = 0;
    // Most keys are new: their bit is not set, and their bucket is not looked at.
    if ((filterWord(hash, &bit) & bit) == 0) return kNone;
    Number p = buckets_[static_cast<std::size_t>(hash) & bucketMask_];
    while (p != kNone && keyOf(p) != key) p = pieces_[p].nextKey;
    return p;
}

void ConfigKeyIndex::addKey(std::size_t p, std::uint64_t hash) {
    std::uint64_t bit = 0;
    filterWord(hash, &bit) |= bit;
    Number& bucket = buckets_[static_cast<std::size_t>(hash) & bucketMask_];
    pieces_[p].nextKey = bucket;
    pieces_[p].lastSame = static_cast<Number>(p);
    bucket = static_cast<Number>(p);
    if (++keys_ > bucketMask_ + 1) growBuckets();
}

void ConfigKeyIndex::emptyBuckets(std::size_t count) {
    // kNone has all its bits set: a fill of bytes makes it, at the speed of memset.
    buckets_.reset(new Number[count]);
    std::memset(buckets_.get(), 0xFF, count * sizeof(Number));
    bucketMask_ = count - 1;
}

void ConfigKeyIndex::growBuckets() {
    emptyBuckets(2 * (bucketMask_ + 1));
    const std::size_t mask = bucketMask_;
    // The first piece of each key holds its last piece; the key goes back into its new bucket.
    for (std::size_t p = 0; p < pieces_.size(); ++p) {
        if (pieces_[p].lastSame == kNone) continue;
        Number& bucket =
            buckets_[static_cast<std::size_t>(hashText(keyOf(p).data(), pieces_[p].keyLength)) & mask];
        pieces_[p].nextKey = bucket;
        bucket = static_cast<Number>(p);
    }
}

std::size_t ConfigKeyIndex::firstPieceHolding(std::string_view text) {
    for (const auto& [known, found] : holding_) {
        if (known == text) return found;
    }
    std::size_t found = npos;
    for (std::size_t p = 0; found == npos; ++p) {
        if (p == pieces_.size() && !cutLine(nullptr, &found)) break;
        if (piece(p).find(text) != std::string_view::npos) found = p;
    }
    holding_.emplace_back(std::string(text), found);
    return found;
}

std::size_t ConfigKeyIndex::searchKeyPieceAfter(std::string_view key, std::size_t after) {
    // A piece ends at its line feed: no piece starts with a key that holds one, then "=".
    if (after == npos || key.find('\n') != std::string_view::npos) return npos;
    std::size_t found = npos;
    if (key.find('=') != std::string_view::npos) {
        // Not a key the index files: the key line is told by the "=" right after the key.
        for (std::size_t p = after + 1; found == npos; ++p) {
            if (p == pieces_.size() && !cutLine(nullptr, &found)) break;
            const std::string_view text = piece(p);
            if (text.size() > key.size() && text.compare(0, key.size(), key) == 0 && text[key.size()] == '=')
                found = p;
        }
        return found;
    }
    const std::uint64_t hash = hashKey(key);
    const Wanted wanted{key, hash, firstOfKey(key, hash)};
    for (Number next = wanted.first; next != kNone; next = pieces_[next].nextSame) {
        if (next > after) return next;
    }
    // No piece of the key after `after` among those cut so far: the next one cut is the answer.
    while (found == npos && cutLine(&wanted, &found)) {
    }
    return found;
}

}  // namespace orbi::textfile
