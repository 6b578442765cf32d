// The record of what the design holds: what a failed set writes back, in which order, and what
// the record holds after a write-back that did not go through.
#include "applets/common/design_record.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

using orbi::common::DesignRecord;
using Value = DesignRecord::Value;

// Takes every write-back but those of the refused slots, and lists them in order.
class Design : public DesignRecord::Writer {
public:
    bool writeBack(std::size_t slot, const Value& value) noexcept override {
        written.emplace_back(slot, value.asUInt32());
        return refused.count(slot) == 0;
    }
    std::vector<std::pair<std::size_t, std::uint32_t>> written;
    std::set<std::size_t> refused;
};

Value u32(std::uint32_t v) {
    return Value::ofUInt32(v);
}

DesignRecord startedRecord() {
    DesignRecord record(8);
    for (std::size_t slot = 0; slot < record.size(); ++slot) record.setStart(slot, u32(100 + slot));
    return record;
}

std::vector<std::uint32_t> heldValues(const DesignRecord& record) {
    std::vector<std::uint32_t> values;
    for (std::size_t slot = 0; slot < record.size(); ++slot) values.push_back(record.held(slot).asUInt32());
    return values;
}

TEST(DesignRecord, AFailedSetWritesBackEachSlotOnceLatestWrittenFirst) {
    DesignRecord record = startedRecord();
    const std::vector<std::uint32_t> before = heldValues(record);
    Design design;
    {
        DesignRecord::Set set(record);
        record.took(1, u32(1));
        record.took(2, u32(2));
        record.took(1, u32(11));  // written again: its write-back comes first
        record.took(3, u32(3));
        set.putBack(design);
    }
    const std::vector<std::pair<std::size_t, std::uint32_t>> expected = {{3, 103}, {1, 101}, {2, 102}};
    EXPECT_EQ(expected, design.written);
    EXPECT_EQ(before, heldValues(record));
}

TEST(DesignRecord, AWriteBackThatDoesNotGoThroughLeavesWhatTheSetWrote) {
    DesignRecord record = startedRecord();
    Design design;
    design.refused = {2};
    {
        DesignRecord::Set set(record);
        record.took(1, u32(1));
        record.took(2, u32(2));
        record.took(3, u32(3));
        set.putBack(design);
    }
    EXPECT_EQ(3u, design.written.size()) << "each write-back is tried on its own";
    EXPECT_EQ(101u, record.held(1).asUInt32());
    EXPECT_EQ(2u, record.held(2).asUInt32());
    EXPECT_EQ(103u, record.held(3).asUInt32());

    // The next failed set puts back what the design then holds.
    design = Design{};
    {
        DesignRecord::Set set(record);
        record.took(2, u32(22));
        set.putBack(design);
    }
    const std::vector<std::pair<std::size_t, std::uint32_t>> expected = {{2, 2}};
    EXPECT_EQ(expected, design.written);
}

// A set within another puts back its own writes; the one around it puts back the rest, and what
// the inner one could not put back. What a slot holds when the outer set puts back is what the
// inner set's put-back left there: a write-back that moved it away from the outer set's value is
// undone, one that did not go through leaves nothing to write.
TEST(DesignRecord, ASetWithinAnotherPutsBackItsOwnWritesAndLeavesTheRestToTheOuter) {
    using Writes = std::vector<std::pair<std::size_t, std::uint32_t>>;
    struct Case {
        const char* name;
        Writes outerWrites;       // before the nested sets
        Writes succeedingWrites;  // a nested set that goes through
        Writes innerWrites;       // a nested set that fails
        std::set<std::size_t> refusedInner;
        Writes innerWritesBack;
        Writes outerWritesBack;
    };
    const Case cases[] = {
        {"inner put back whole",
         {{1, 1}, {4, 41}},
         {{2, 2}},
         {{3, 3}, {4, 4}},
         {},
         {{4, 41}, {3, 103}},
         {{2, 102}, {4, 104}, {1, 101}}},
        {"inner write-back of 3 refused",
         {{1, 1}, {4, 41}},
         {{2, 2}},
         {{3, 3}, {4, 4}},
         {3},
         {{4, 41}, {3, 103}},
         {{3, 103}, {2, 102}, {4, 104}, {1, 101}}},
        // The inner set writes back the outer set's value over the one the outer set found.
        {"inner write-back moved the slot away", {{1, 9}}, {}, {{1, 101}}, {}, {{1, 9}}, {{1, 101}}},
        {"inner write-back refused, the slot holds what the outer set found",
         {{1, 9}},
         {},
         {{1, 101}},
         {1},
         {{1, 9}},
         {}},
    };
    const auto take = [](DesignRecord& record, const Writes& writes) {
        for (const auto& [slot, value] : writes) record.took(slot, u32(value));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRecord record = startedRecord();
        const std::vector<std::uint32_t> before = heldValues(record);
        Design design;
        {
            DesignRecord::Set outer(record);
            take(record, c.outerWrites);
            {
                DesignRecord::Set succeeding(record);
                take(record, c.succeedingWrites);
            }
            {
                DesignRecord::Set inner(record);
                take(record, c.innerWrites);
                design.refused = c.refusedInner;
                inner.putBack(design);
            }
            EXPECT_EQ(c.innerWritesBack, design.written);
            design = Design{};
            outer.putBack(design);
        }
        EXPECT_EQ(c.outerWritesBack, design.written);
        EXPECT_EQ(before, heldValues(record));
    }
}

// Some design parameters act on every write: a slot that holds its value from before the set again
// is not written back, whether the set wrote that value last or only wrote it.
TEST(DesignRecord, ASlotHoldingItsValueFromBeforeTheSetIsNotWrittenBack) {
    DesignRecord record = startedRecord();
    const std::vector<std::uint32_t> before = heldValues(record);
    Design design;
    {
        DesignRecord::Set set(record);
        record.took(1, u32(1));
        record.took(1, u32(101));  // back where it was
        record.took(2, u32(102));  // written as it was
        record.took(3, u32(3));
        set.putBack(design);
    }
    const std::vector<std::pair<std::size_t, std::uint32_t>> expected = {{3, 103}};
    EXPECT_EQ(expected, design.written);
    EXPECT_EQ(before, heldValues(record));
}

TEST(DesignRecord, WritesOutsideASetAndSetsThatSucceedLeaveNothingToPutBack) {
    DesignRecord record = startedRecord();
    record.took(5, u32(5));
    {
        DesignRecord::Set set(record);
        record.took(6, u32(6));
    }
    Design design;
    {
        DesignRecord::Set set(record);
        set.putBack(design);
    }
    EXPECT_TRUE(design.written.empty());
    EXPECT_EQ(5u, record.held(5).asUInt32());
    EXPECT_EQ(6u, record.held(6).asUInt32());
}

// A value the record cannot tell (written in a form it does not keep, or never given) is not
// written back.
TEST(DesignRecord, AValueNotKnownIsNotWrittenBack) {
    DesignRecord record(2);
    record.setStart(1, u32(7));
    Design design;
    {
        DesignRecord::Set set(record);
        record.took(0, u32(1));
        record.took(1, Value{});
        record.took(1, u32(2));
        set.putBack(design);
    }
    const std::vector<std::pair<std::size_t, std::uint32_t>> expected = {{1, 7}};
    EXPECT_EQ(expected, design.written);
    EXPECT_EQ(1u, record.held(0).asUInt32()) << "slot 0 had no start value to go back to";
}

TEST(DesignRecord, ValuesKeepTheirFormAndBytes) {
    const double gain = 1.25;
    const std::int64_t wide = -5;
    EXPECT_EQ(Value::ofDouble(gain), Value::of(5, &gain));
    EXPECT_NE(Value::ofDouble(gain), Value::ofUInt32(1));
    EXPECT_EQ(1u, Value::ofDouble(gain).asUInt32());
    EXPECT_EQ(0xfffffffbu, Value::of(3, &wide).asUInt32());
    EXPECT_FALSE(Value::of(6, "text").known());
}

}  // namespace
