// The pieces of a configuration file, read once, and an index of the keys that start them, so that
// every look-up answers what a scan of the file from its start would answer without the scan.
// Pieces are cut as orbi::textfile::readPiece cuts them: "\r\n" read as "\n", at most kMaxPiece
// characters, a piece ending after its "\n".
// Keys are mostly asked in the order the file holds them, so the file is cut and indexed only as far
// as the look-ups need: a key asked in order is found on the next line, with one hash of the key that
// both looks for an earlier line of it and files the new line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbi::textfile {

class ConfigKeyIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Reads the stream to its end; false (and no pieces) on a read error. A stream known to stand
    // at its start is read from there up to sizeHint characters, the size its file was opened with,
    // or to the end when that is zero; any other stream is rewound and read to its end.
    bool load(std::FILE* file, bool atStart = false, std::size_t sizeHint = 0);
    // The same for a descriptor that stands at the file's start (see os::readDescriptor).
    bool load(int descriptor, std::size_t sizeHint);
    void clear();

    // Pieces are numbered in file order; a number handed out by a look-up stays valid until clear().
    std::string_view piece(std::size_t index) const {
        return std::string_view(text_ + pieces_[index].start, pieces_[index].length);
    }
    // First piece that holds text anywhere in it; npos when none does.
    std::size_t firstPieceHolding(std::string_view text);
    // The value of the first piece after the piece `after` that starts with key and "=": after the
    // key and the delimiters that follow it ("=", ";", "'"), up to the next delimiter or the end of
    // the piece, and empty when a line feed comes first. plain tells that it holds neither a zero
    // byte, which ends it as a C string, nor an "E", which may start the missing-key marker. False
    // when no piece after `after` starts with key and "=".
    bool firstKeyValueAfter(std::string_view key, std::size_t after, std::string_view* value, bool* plain) {
        // Asked in the file's order, the key is on the next line.
        if (after != npos && takeNewKeyLine(key, value, plain)) return true;
        const std::size_t found = searchKeyPieceAfter(key, after);
        if (found == npos) return false;
        *value = keyValue(piece(found), key.size(), plain);
        return true;
    }

private:
    // Offsets and piece numbers fit 32 bits (a longer stream is refused), which keeps the tables
    // small enough to stay in the cache.
    using Number = std::uint32_t;
    static constexpr Number kNone = static_cast<Number>(-1);
    struct Piece {
        Number start = 0;
        Number length = 0;
        Number keyLength = kNone;  // characters before the piece's first "=", or kNone
        Number nextSame = kNone;   // next piece of the same key, or kNone
        Number lastSame = kNone;   // on the first piece of a key: its last piece; kNone on the others
        Number nextKey = kNone;    // on the first piece of a key: the next key of its bucket
    };
    // A key that a look-up wants, with its hash and its first piece so far (kNone when it has none),
    // so that cutting can tell and file its next piece at once.
    struct Wanted {
        std::string_view key;
        std::uint64_t hash;
        Number first;
    };

    // Reads the text with read(into, count), which gives the number of characters read (fewer only
    // at the end) or -1 on an error: sizeHint of them when sizeKnown, else to the end; then sets up
    // the empty index.
    template <typename Read>
    bool fill(std::size_t sizeHint, bool sizeKnown, Read read);

    // The steps of a look-up in the file's order are small and made for every key: those marked
    // inline are defined where they are used, so that the look-up runs as one function.

    // Cuts the next line into pieces and indexes them ("\r\n" read as "\n" in place); false at the
    // end of the text. The first new piece of wanted's key, if any, goes to found.
    bool cutLine(const Wanted* wanted, std::size_t* found);
    // When the next line is one piece starting with key and "=", and key has no piece yet: cuts
    // and files it, and gives its value; false otherwise.
    bool takeNewKeyLine(std::string_view key, std::string_view* value, bool* plain);
    // The first piece after `after` that starts with key and "=", when the key is not on the next
    // line; npos when none does.
    std::size_t searchKeyPieceAfter(std::string_view key, std::size_t after);
    // The value of the key line piece text whose key is keyLength characters long.
    static std::string_view keyValue(std::string_view text, std::size_t keyLength, bool* plain);
    // The first line feed at or after from, within the text; the end of the text when none.
    const char* lineFeedFrom(const char* from) const;
    // Files piece p under the key before its first "=", if it has one; true when that is wanted's key.
    bool indexPiece(std::size_t p, const Wanted* wanted);
    // The first piece of key among those cut, or kNone.
    inline Number firstOfKey(std::string_view key, std::uint64_t hash);
    // Files piece p after the pieces of the key whose first piece is first, or as a new key.
    void fileUnder(std::size_t p, Number first, std::uint64_t hash);
    inline void addKey(std::size_t p, std::uint64_t hash);
    void growBuckets();
    // count buckets, all of them empty.
    void emptyBuckets(std::size_t count);
    // The filter word of hash and its bit in it.
    inline std::uint64_t& filterWord(std::uint64_t hash, std::uint64_t* bit);
    std::string_view keyOf(std::size_t piece) const {
        return std::string_view(text_ + pieces_[piece].start, pieces_[piece].keyLength);
    }

    std::unique_ptr<char[]> buffer_;
    char* text_ = nullptr;  // the content, in buffer_; a "\r\n" is read as its "\r" made "\n"
    std::size_t size_ = 0;
    std::size_t cut_ = 0;  // where the first line not yet cut starts
    std::vector<Piece> pieces_;
    // The keys: chained in buckets (a power of two, at most one key per bucket on average), and a
    // bit per hash in the filter, set for every key filed, that answers most look-ups of new keys.
    std::unique_ptr<Number[]> buckets_;
    std::unique_ptr<std::uint64_t[]> filter_;
    // The number of buckets and of filter bits, less one.
    std::size_t bucketMask_ = 0;
    std::size_t filterMask_ = 0;
    std::size_t keys_ = 0;
    // Look-ups by content: few distinct texts (section headers, header keys) per file.
    std::vector<std::pair<std::string, std::size_t>> holding_;
};

}  // namespace orbi::textfile
