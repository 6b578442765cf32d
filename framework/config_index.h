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

    // Reads the stream from its start to its end; false (and no pieces) on a read error.
    bool load(std::FILE* file);
    // Takes the bytes as the file's content.
    void assign(std::string_view bytes);
    void clear();

    std::size_t pieceCount() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    std::string_view piece(std::size_t index) const {
        return std::string_view(text_.get() + starts_[index], starts_[index + 1] - starts_[index]);
    }
    // First piece that holds text anywhere in it; npos when none does.
    std::size_t firstPieceHolding(std::string_view text) const;
    // First piece after the piece `after` that starts with key and "="; npos when none does.
    std::size_t firstKeyPieceAfter(std::string_view key, std::size_t after) const;

private:
    struct Slot {
        std::size_t hash;
        std::size_t first = npos;  // first and last piece of the key; npos while the slot is free
        std::size_t last = npos;
    };

    // Reads "\r\n" as "\n" in place and cuts the pieces.
    void cut(std::size_t size);
    void index();
    std::string_view keyOf(std::size_t piece) const {
        return std::string_view(text_.get() + starts_[piece], keyLengths_[piece]);
    }

    std::unique_ptr<char[]> text_;         // the content with every "\r\n" read as "\n"
    std::vector<std::size_t> starts_;      // piece starts and the end of the text
    std::vector<std::size_t> keyLengths_;  // characters before the piece's first "=", or npos
    std::vector<std::size_t> nextSame_;    // next piece of the same key, or npos
    std::vector<Slot> slots_;              // open addressing over the keys, a power of two
    // Look-ups by content: few distinct texts (section headers, header keys) per file.
    mutable std::vector<std::pair<std::string, std::size_t>> holding_;
};

}  // namespace orbi::textfile
