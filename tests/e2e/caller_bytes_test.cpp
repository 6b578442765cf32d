// What the exports touch of a caller's value. A block of a power channel writes its elements no
// wider than the element type declares, and a string (value type 6), whose bytes promise no
// alignment, is read and written as bytes at any address (the sanitizer build stops on a misaligned
// access).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/kept_library.h"

namespace orbi::test {
namespace {

using tavrin5::host::LutElement;
using tavrin5::host::ParameterArrayAccess;
using tavrin5::host::VALUE_TYPE_DOUBLE;
using tavrin5::host::VALUE_TYPE_FIELD_ELEMENT;
using tavrin5::host::VALUE_TYPE_FIELD_RANGE;
using tavrin5::host::VALUE_TYPE_INT32;
using tavrin5::host::VALUE_TYPE_INT64;
using tavrin5::host::VALUE_TYPE_STRING;
using tavrin5::host::VALUE_TYPE_UINT32;
using tavrin5::host::VALUE_TYPE_UINT64;

constexpr std::int32_t ERR_INVALID_ARGUMENT = -2070;
constexpr std::int32_t ERR_OUT_OF_RANGE = -6000;
constexpr unsigned char UNTOUCHED = 0xa5;

// The power channels' element records.
struct PortValue {
    double value;
    std::uint32_t port;
};
struct PortState {
    std::int32_t value;
    std::uint32_t port;
};

using Bytes = std::vector<unsigned char>;

template <typename T>
Bytes bytesOf(const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    return {p, p + sizeof value};
}

// The end of a readable page whose next page cannot be touched, so that a write past the end stops
// the process; without POSIX memory mapping, the end of a plain buffer.
class PageEnd {
public:
    PageEnd() {
#ifndef _WIN32
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* base = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) return;
        base_ = static_cast<unsigned char*>(base);
        if (mprotect(base_ + page_, page_, PROT_NONE) == 0) end_ = base_ + page_;
#else
        end_ = buffer_ + sizeof buffer_;
#endif
    }
    ~PageEnd() {
#ifndef _WIN32
        if (base_ != nullptr) munmap(base_, 2 * page_);
#endif
    }
    PageEnd(const PageEnd&) = delete;
    PageEnd& operator=(const PageEnd&) = delete;

    bool ready() const {
        return end_ != nullptr;
    }
    // The first of the last n bytes, all set to UNTOUCHED.
    unsigned char* last(std::size_t n) {
        unsigned char* first = end_ - n;
        std::memset(first, UNTOUCHED, n);
        return first;
    }

private:
    unsigned char* end_ = nullptr;
    unsigned char* base_ = nullptr;
    std::size_t page_ = 0;
    alignas(8) unsigned char buffer_[64] = {};
};

// A record's bytes: its value's bytes first, its index or port at keyOffset, zero padding.
template <typename Record>
Bytes recordBytes(const Bytes& value, std::size_t keyOffset, std::uint32_t key) {
    Bytes out(sizeof(Record), 0);
    std::memcpy(out.data(), value.data(), value.size());
    std::memcpy(out.data() + keyOffset, &key, sizeof key);
    return out;
}

class CallerBytes : public StartedDeliverable {
protected:
    // A record get at an aligned address, the reference for the other forms.
    template <typename Record>
    Record record(const std::string& name, Record in) {
        EXPECT_EQ(0, board->getRaw(name, &in, VALUE_TYPE_FIELD_ELEMENT)) << name;
        return in;
    }
    Bytes channelValue(const std::string& name) {
        if (name == "FG_SYSTEMMONITOR_CHANNEL_STATE") return bytesOf(record(name, PortState{-1, 0}).value);
        return bytesOf(record(name, PortValue{-1.0, 0}).value);
    }
    // What a parameter answers in its own value type, as bytes.
    Bytes valueBytes(const std::string& name, std::int32_t ownType, std::size_t width) {
        alignas(8) unsigned char value[8] = {};
        EXPECT_EQ(0, board->getRaw(name, value, ownType)) << name;
        return {value, value + width};
    }
};

TEST_P(CallerBytes, APowerChannelBlockWritesNoElementWiderThanItsType) {
    PageEnd page;
    ASSERT_TRUE(page.ready());
    struct Case {
        const char* name;
        std::int32_t elementType;
        std::size_t width;  // of the element written, when the block is taken
        bool odd;           // the array one byte before the page end, at an odd address
        std::int32_t result;
    };
    const Case cases[] = {
        // 32-bit elements cannot carry the doubles of current and voltage.
        {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", VALUE_TYPE_INT32, 4, false, ERR_INVALID_ARGUMENT},
        {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", VALUE_TYPE_UINT32, 4, false, ERR_INVALID_ARGUMENT},
        {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", VALUE_TYPE_INT32, 4, false, ERR_INVALID_ARGUMENT},
        {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", VALUE_TYPE_UINT32, 4, false, ERR_INVALID_ARGUMENT},
        // Every other element type takes doubles, at whatever address it promises.
        {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", VALUE_TYPE_DOUBLE, 8, false, 0},
        {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", VALUE_TYPE_INT64, 8, false, 0},
        {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", VALUE_TYPE_STRING, 8, true, 0},
        {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", VALUE_TYPE_UINT64, 8, false, 0},
        {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", VALUE_TYPE_FIELD_ELEMENT, 8, false, 0},
        {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", 99, 8, true, 0},
        // The state is a 32-bit value in every element type.
        {"FG_SYSTEMMONITOR_CHANNEL_STATE", VALUE_TYPE_INT32, 4, false, 0},
        {"FG_SYSTEMMONITOR_CHANNEL_STATE", VALUE_TYPE_UINT32, 4, false, 0},
        {"FG_SYSTEMMONITOR_CHANNEL_STATE", VALUE_TYPE_DOUBLE, 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " element type " + std::to_string(c.elementType));
        const Bytes expected = c.result == 0 ? channelValue(c.name) : Bytes(c.width, UNTOUCHED);
        unsigned char* values = page.last(c.width + (c.odd ? 1 : 0));
        ParameterArrayAccess block{c.elementType, 0, 1, values};
        EXPECT_EQ(c.result, board->getRaw(c.name, &block, VALUE_TYPE_FIELD_RANGE));
        EXPECT_EQ(c.result, board->lastError());
        EXPECT_EQ(expected, Bytes(values, values + c.width));
        if (c.odd) {
            EXPECT_EQ(UNTOUCHED, values[c.width]);
        }
    }
}

// Each value sits one byte past an aligned address, where no value of its width may be accessed
// in place.
TEST_P(CallerBytes, AStringAtAnOddAddressIsReadAndWrittenAsBytes) {
    alignas(8) unsigned char buffer[1 + 1024 + 1];
    unsigned char* const odd = buffer + 1;

    // Sets: a number takes the string's first bytes; a record refuses the large value they make
    // (every byte of a string is non-zero), with table and design unchanged.
    const struct {
        const char* name;
        std::int32_t ownType;
        Bytes bytes;
    } sets[] = {
        {"FG_TIMEOUT", VALUE_TYPE_INT32, {1, 1, 1, 1}},
        {"FG_PROCESSING_GAIN", VALUE_TYPE_DOUBLE, {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0xf1, 0x3f}},
    };
    for (const auto& s : sets) {
        SCOPED_TRACE(s.name);
        std::memset(buffer, 0, sizeof buffer);
        std::memcpy(odd, s.bytes.data(), s.bytes.size());
        EXPECT_EQ(0, board->setRaw(s.name, odd, VALUE_TYPE_STRING));
        EXPECT_EQ(s.bytes, valueBytes(s.name, s.ownType, s.bytes.size()));
    }
    const std::uint32_t entry = record(lutValues(), LutElement{0, 3}).value;
    const std::uint64_t mark = tavrin5::sim::mark();
    std::memset(buffer, 0, sizeof buffer);
    std::memcpy(odd, "\x01\x01\x01\x01\x03\x01\x01\x01", 8);
    EXPECT_EQ(ERR_OUT_OF_RANGE, board->setRaw(lutValues(), odd, VALUE_TYPE_STRING));
    EXPECT_EQ(entry, record(lutValues(), LutElement{0, 3}).value);
    for (const tavrin5::sim::JournalEntry& e : tavrin5::sim::journalSince(mark)) {
        EXPECT_NE(TAVRIN5_SIM_WRITE, e.kind) << e.name;
    }

    // Gets: the bytes of the parameter's own value type, or the record given with its value filled in.
    const std::string current = "FG_SYSTEMMONITOR_CHANNEL_CURRENT";
    const std::string state = "FG_SYSTEMMONITOR_CHANNEL_STATE";
    const std::string temperature = "FG_SYSTEMMONITOR_FPGA_TEMPERATURE";
    const std::string dna = "FG_SYSTEMMONITOR_FPGA_DNA";
    const std::string detection = "FG_ALTERNATIVE_BOARD_DETECTION";
    const struct {
        std::string name;
        Bytes in;  // the record asked for; empty for a number
        Bytes out;
    } gets[] = {
        {"FG_TIMEOUT", {}, {1, 1, 1, 1}},
        {temperature, {}, valueBytes(temperature, VALUE_TYPE_DOUBLE, 8)},
        {dna, {}, valueBytes(dna, VALUE_TYPE_UINT64, 8)},
        {detection, {}, valueBytes(detection, VALUE_TYPE_INT32, 4)},
        {lutValues(), recordBytes<LutElement>(bytesOf(std::uint32_t{0}), offsetof(LutElement, index), 3),
         recordBytes<LutElement>(bytesOf(entry), offsetof(LutElement, index), 3)},
        {current, recordBytes<PortValue>(bytesOf(-1.0), offsetof(PortValue, port), 0),
         recordBytes<PortValue>(channelValue(current), offsetof(PortValue, port), 0)},
        {state, recordBytes<PortState>(bytesOf(-1), offsetof(PortState, port), 0),
         recordBytes<PortState>(channelValue(state), offsetof(PortState, port), 0)},
    };
    for (const auto& g : gets) {
        SCOPED_TRACE(g.name);
        std::memset(buffer, UNTOUCHED, sizeof buffer);
        std::copy(g.in.begin(), g.in.end(), odd);
        EXPECT_EQ(0, board->getRaw(g.name, odd, VALUE_TYPE_STRING));
        EXPECT_EQ(g.out, Bytes(odd, odd + g.out.size()));
        EXPECT_EQ(UNTOUCHED, odd[g.out.size()]);
    }
}

INSTANTIATE_TEST_SUITE_P(All, CallerBytes,
                         ::testing::Values("Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return info.param; });

}  // namespace
}  // namespace orbi::test
