// What the design holds in each writable scalar parameter that the wrapper writes, as the wrapper's
// own writes tell it: the design's start values, then every value a write got into the design,
// taken only once the write went through. A set that fails half-way writes back from it, for each
// parameter it wrote, the value held before the set: no read, nothing computed again from the
// parameters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orbi::common {

class DesignRecord {
public:
    // A value as it went to the design: the bytes its value type has, and that value type. A
    // value the record cannot tell (written in another form) has value type 0.
    struct Value {
        unsigned char bytes[8] = {};
        std::int32_t valueType = 0;

        // A scalar value type (32 or 64 bits, integer or double); any other is not known.
        static Value of(std::int32_t valueType, const void* value);
        static Value ofUInt32(std::uint32_t value);
        static Value ofDouble(double value);
        bool known() const { return valueType != 0; }
        // As an unsigned 32-bit value: integers cut to their low 32 bits, a double truncated (0
        // outside that range); 0 when not known.
        std::uint32_t asUInt32() const;
        friend bool operator==(const Value& a, const Value& b) {
            return a.valueType == b.valueType && std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
        }
        friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }
    };

    // What puts a value back into the design: a single write, true when it went through.
    class Writer {
    public:
        virtual bool writeBack(std::size_t slot, const Value& value) noexcept = 0;

    protected:
        ~Writer() = default;
    };

    // Slots from 0 to slots - 1, none known until given a start value.
    explicit DesignRecord(std::size_t slots);

    std::size_t size() const { return held_.size(); }
    // What the design holds before the wrapper writes the slot.
    void setStart(std::size_t slot, const Value& value) { held_[slot] = value; }
    const Value& held(std::size_t slot) const { return held_[slot]; }
    // A write of the slot went through.
    void took(std::size_t slot, const Value& value);

    // One set, from its start to its end. A set started within another (a setter that calls one)
    // is a set of its own: it puts back only its own writes, and what it could not put back stays
    // for the set around it to put back.
    class Set {
    public:
        explicit Set(DesignRecord& record);
        ~Set();
        Set(const Set&) = delete;
        Set& operator=(const Set&) = delete;

        // Writes back each slot that the set's writes changed, the latest written first, to the
        // value it held before the set; each write on its own. A slot that holds that value again
        // (the set's last write, or a nested set's write-back, left it there) is not written. A
        // slot whose write-back does not go through keeps what the set wrote, in the design and in
        // the record.
        void putBack(Writer& writer) noexcept;

    private:
        DesignRecord& record_;
        std::size_t from_;
        std::size_t outerFrom_;
    };

private:
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    // A slot a set wrote: what it held before its first write in the set, and when it was last
    // written.
    struct Change {
        std::size_t slot;
        Value before;
        std::uint64_t lastWrite;
    };

    std::vector<Value> held_;
    // The changes of the open sets, each set's from where it started.
    std::vector<Change> changes_;
    // Per slot, where its latest change stands in changes_ (NONE or stale: none in the innermost set).
    std::vector<std::size_t> changeAt_;
    std::size_t innermostFrom_ = 0;
    std::size_t openSets_ = 0;
    std::uint64_t writes_ = 0;
};

}  // namespace orbi::common
