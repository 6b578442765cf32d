// The start-up defaults and the configuration section of each area deliverable against its
// parameters: every key and step names a parameter the deliverable has, in the form its row gives,
// and loading applies every saved key once, the trigger's mode, state and rate after the
// pulse-form generators whose timing the rate is checked against. What the keys do in a file is
// checked through the exports (tests/deliverables/area_config_test.cpp).
#include "applets/area/area_config_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/common/config_engine.h"
#include "deliverables/Durnast/durnast_tables.h"
#include "deliverables/Tresquin/tresquin_tables.h"
#include "deliverables/Velmora/velmora_tables.h"

namespace {

using namespace orbi::common;
using orbi::area::AreaAppletDefinition;

struct ListCase {
    const char* name;
    const AreaAppletDefinition& (*definition)();
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class AreaConfigLists : public ::testing::TestWithParam<ListCase> {
protected:
    // The deliverable's row of a parameter; null for one it does not list.
    const DispatchRow* row(SdkParameterId id) {
        static std::map<std::string, std::unique_ptr<DispatchTable>> tables;
        std::unique_ptr<DispatchTable>& table = tables[GetParam().name];
        if (!table)
            table =
                std::make_unique<DispatchTable>(GetParam().definition().core, orbi::area::areaDispatchRows());
        return table->find(id);
    }
    std::vector<SavedKey> savedKeys() {
        std::vector<SavedKey> keys;
        for (const auto& piece : GetParam().definition().configLists.saved)
            keys.insert(keys.end(), piece.begin(), piece.end());
        return keys;
    }
};

TEST_P(AreaConfigLists, EveryKeyNamesAParameterOfTheDeliverableOnce) {
    const std::vector<SavedKey> keys = savedKeys();
    ASSERT_FALSE(keys.empty());
    std::set<std::int32_t> seen;
    std::map<std::int32_t, KeyUse> useOf;
    for (const SavedKey& k : keys) useOf[k.id] = k.use;
    for (const SavedKey& k : keys) {
        const DispatchRow* r = row(k.id);
        ASSERT_NE(nullptr, r) << "key " << k.id << " of a parameter the deliverable does not list";
        EXPECT_TRUE(seen.insert(k.id).second) << r->name << " saved twice";
        if (k.use != KeyUse::Written) {
            EXPECT_TRUE(r->writable) << r->name << " is read by loading";
        }
        // A stored key takes effect through a key that loading applies.
        if (k.use == KeyUse::Stored) {
            ASSERT_EQ(1u, useOf.count(k.appliedBy)) << r->name;
            const KeyUse by = useOf[k.appliedBy];
            EXPECT_TRUE(by == KeyUse::StoredApplied || by == KeyUse::Applied) << r->name;
        } else {
            EXPECT_EQ(SdkParameterId{}, k.appliedBy) << r->name;
        }
    }
}

TEST_P(AreaConfigLists, EveryDefaultSetsAWritableParameterInItsForm) {
    std::size_t steps = 0;
    for (const auto& piece : GetParam().definition().configLists.defaults) {
        for (const DefaultStep& s : piece) {
            ++steps;
            const DispatchRow* r = row(s.id);
            ASSERT_NE(nullptr, r) << "default of " << s.id << ", a parameter the deliverable does not list";
            EXPECT_TRUE(r->writable) << r->name;
            EXPECT_EQ(r->form == ValueForm::String, s.text != nullptr) << r->name;
        }
    }
    EXPECT_LT(0u, steps);
}

TEST_P(AreaConfigLists, LoadingAppliesEveryKeyOnceWithTheTriggerStartAfterThePulseForms) {
    const ConfigLists& lists = GetParam().definition().configLists;
    const std::vector<SavedKey> applied = keysInApplyOrder(lists);
    std::vector<SavedKey> expected = savedKeys();
    ASSERT_EQ(expected.size(), applied.size());
    const auto id = [](const SavedKey& k) { return k.id; };
    std::vector<std::int32_t> appliedIds;
    std::vector<std::int32_t> savedIds;
    std::transform(applied.begin(), applied.end(), std::back_inserter(appliedIds), id);
    std::transform(expected.begin(), expected.end(), std::back_inserter(savedIds), id);
    EXPECT_TRUE(std::is_permutation(savedIds.begin(), savedIds.end(), appliedIds.begin()));

    const auto at = [&](std::int32_t key) {
        return std::find(appliedIds.begin(), appliedIds.end(), key) - appliedIds.begin();
    };
    for (const SavedKey& start : orbi::area::savedTriggerStart) {
        for (const SavedKey& timing : orbi::area::savedTriggerTiming) {
            EXPECT_LT(at(timing.id), at(start.id))
                << row(start.id)->name << " before " << row(timing.id)->name;
        }
    }
    // Everything else keeps its place in the file.
    const auto other = [&](std::int32_t key) {
        return std::none_of(orbi::area::savedTriggerStart.begin(), orbi::area::savedTriggerStart.end(),
                            [&](const SavedKey& k) { return k.id == key; });
    };
    std::vector<std::int32_t> rest;
    std::copy_if(savedIds.begin(), savedIds.end(), std::back_inserter(rest), other);
    std::vector<std::int32_t> appliedRest;
    std::copy_if(appliedIds.begin(), appliedIds.end(), std::back_inserter(appliedRest), other);
    EXPECT_EQ(rest, appliedRest);
}

// Every key that the loader stores and whose row has a setter reaches its cached member in its own
// form, which the loader stores into and puts back, and the writer falls back to.
TEST_P(AreaConfigLists, StoredKeysReachTheirCachedMember) {
    const ListCase& c = GetParam();
    orbi::area::FgZoWrapperImpl wrapper(1, c.definition());
    for (const SavedKey& k : savedKeys()) {
        const DispatchRow& r = *row(k.id);
        if (k.use == KeyUse::Written || k.use == KeyUse::Applied || r.set == nullptr) continue;
        ASSERT_NE(nullptr, r.cached) << r.name;
        const CachedValue v = r.cached(wrapper);
        EXPECT_EQ(r.form == ValueForm::Int32, v.int32 != nullptr) << r.name;
        EXPECT_EQ(r.form == ValueForm::Double, v.real != nullptr) << r.name;
        EXPECT_EQ(r.form == ValueForm::String, v.text != nullptr) << r.name;
    }
}

const ListCase listCases[] = {
    {"Velmora", orbi::velmora::definition},
    {"Tresquin", orbi::tresquin::definition},
    {"Durnast", orbi::durnast::definition},
};

INSTANTIATE_TEST_SUITE_P(Area, AreaConfigLists, ::testing::ValuesIn(listCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
