// The pieces of a configuration file, read once, and an index of the keys that start them, so that
// every look-up answers what a scan of the file from its start would answer without the scan.
// Pieces are cut as orbi::textfile::readPiece cuts them: "\r\n" read as "\n", at most kMaxPiece
// characters, a piece ending after its "\n".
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
    // at its start is read from there, with its size as the first guess; otherwise it is rewound.
    bool load(std::FILE* file, bool atStart = false, std::size_t sizeHint = 0);
    void clear();

    std::size_t pieceCount() const { return pieces_.size(); }
    std::string_view piece(std::size_t index) const {
        return std::string_view(text_.get() + pieces_[index].start, pieces_[index].length);
    }
    // First piece that holds text anywhere in it; npos when none does.
    std::size_t firstPieceHolding(std::string_view text) const;
    // First piece after the piece `after` that starts with key and "="; npos when none does.
    std::size_t firstKeyPieceAfter(std::string_view key, std::size_t after) const;

private:
    // Offsets and piece numbers fit 32 bits (a longer stream is refused), which keeps the tables
    // small enough to stay in the cache while they are built.
    using Number = std::uint32_t;
    static constexpr Number kNone = static_cast<Number>(-1);
    struct Piece {
        Number start = 0;
        Number length = 0;
        Number keyLength = kNone;  // characters before the piece's first "=", or kNone
        Number nextSame = kNone;   // next and previous piece of the same key, or kNone
        Number previousSame = kNone;
        Number lastSame = kNone;  // on the first piece of a key: its last piece
    };
    struct Slot {
        Number hash = 0;
        Number first = kNone;  // first piece of the key; kNone while the slot is free
    };

    // Reads "\r\n" as "\n" in place and cuts the pieces.
    void cut(std::size_t size);
    void index();
    std::string_view keyOf(std::size_t piece) const {
        return std::string_view(text_.get() + pieces_[piece].start, pieces_[piece].keyLength);
    }

    std::unique_ptr<char[]> text_;  // the content; a "\r\n" is read as its "\r" made "\n"
    std::vector<Piece> pieces_;
    std::vector<Slot> slots_;  // open addressing over the keys, a power of two
    // Look-ups by content: few distinct texts (section headers, header keys) per file.
    mutable std::vector<std::pair<std::string, std::size_t>> holding_;
    // Keys are mostly asked in the order they were written: the last answer and what it followed.
    mutable std::size_t lastFound_ = npos;
    mutable std::size_t lastAfter_ = npos;
};

}  // namespace orbi::textfile
