// The start-up defaults and the configuration section of each area deliverable, step by step and
// key by key in their order. The trigger's mode, state and rate come after the pulse-form
// generators, whose timing the rate is checked against.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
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

// A key of the configuration section: name, format (i, d, s) and class (W written only, S stored
// only, A applied only, B stored and applied).
struct Key {
    std::string name;
    char form;
    char use;
    bool operator==(const Key& o) const { return name == o.name && form == o.form && use == o.use; }
};

std::ostream& operator<<(std::ostream& out, const Key& k) {
    return out << k.name << "/" << k.form << "/" << k.use;
}

const std::vector<Key> velmoraKeys = {
    {"FG_TIMEOUT", 'i', 'B'},
    {"FG_DEBUGSOURCE", 'i', 'W'},
    {"FG_DEBUGINENABLE", 'i', 'W'},
    {"FG_DEBUGFILE", 's', 'B'},
    {"FG_DEBUGOUTENABLE", 'i', 'W'},
    {"FG_PIXELFORMAT", 'i', 'B'},
    {"FG_CXP_TRIGGER_PACKET_MODE", 'i', 'B'},
    {"FG_VANTAGEPOINT", 'i', 'B'},
    {"FG_SENSORWIDTH", 'i', 'B'},
    {"FG_SENSORHEIGHT", 'i', 'B'},
    {"FG_WIDTH", 'i', 'B'},
    {"FG_HEIGHT", 'i', 'B'},
    {"FG_XOFFSET", 'i', 'B'},
    {"FG_YOFFSET", 'i', 'B'},
    {"FG_FORMAT", 'i', 'B'},
    {"FG_BITALIGNMENT", 'i', 'B'},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 'i', 'B'},
    {"FG_CAMERASIMULATOR_ENABLE", 'i', 'B'},
    {"FG_CAMERASIMULATOR_WIDTH", 'i', 'S'},
    {"FG_CAMERASIMULATOR_LINE_GAP", 'i', 'S'},
    {"FG_CAMERASIMULATOR_HEIGHT", 'i', 'S'},
    {"FG_CAMERASIMULATOR_FRAME_GAP", 'i', 'S'},
    {"FG_CAMERASIMULATOR_PATTERN", 'i', 'B'},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 'i', 'B'},
    {"FG_CAMERASIMULATOR_ROLL", 'i', 'B'},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 'i', 'B'},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 'd', 'S'},
    {"FG_CAMERASIMULATOR_LINERATE", 'd', 'S'},
    {"FG_CAMERASIMULATOR_FRAMERATE", 'd', 'S'},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 'i', 'B'},
    {"FG_CAMERASIMULATOR_ACTIVE", 'i', 'W'},
    {"FG_CAMERASIMULATOR_PASSIVE", 'i', 'W'},
    {"FG_IMG_SELECT_PERIOD", 'i', 'B'},
    {"FG_IMG_SELECT", 'i', 'B'},
    {"FG_LUT_TYPE", 'i', 'B'},
    {"FG_LUT_CUSTOM_FILE", 's', 'S'},
    {"FG_PROCESSING_OFFSET", 'd', 'S'},
    {"FG_PROCESSING_GAIN", 'd', 'S'},
    {"FG_PROCESSING_GAMMA", 'd', 'S'},
    {"FG_PROCESSING_INVERT", 'i', 'S'},
    {"FG_SCALINGFACTOR_GREEN", 'd', 'B'},
    {"FG_SCALINGFACTOR_RED", 'd', 'B'},
    {"FG_SCALINGFACTOR_BLUE", 'd', 'B'},
    {"FG_AREATRIGGERMODE", 'i', 'A'},
    {"FG_TRIGGERSTATE", 'i', 'A'},
    {"FG_TRIGGER_FRAMESPERSECOND", 'd', 'B'},
    {"FG_TRIGGERIN_DEBOUNCE", 'd', 'B'},
    {"FG_TRIGGERIN_SRC", 'i', 'B'},
    {"FG_TRIGGERIN_POLARITY", 'i', 'B'},
    {"FG_TRIGGERIN_DOWNSCALE", 'i', 'B'},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", 'i', 'B'},
    {"FG_TRIGGERIN_STATS_SOURCE", 'i', 'B'},
    {"FG_TRIGGERIN_STATS_POLARITY", 'i', 'B'},
    {"FG_TRIGGER_MULTIPLY_PULSES", 'i', 'B'},
    {"FG_TRIGGERQUEUE_MODE", 'i', 'B'},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 'i', 'B'},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 'i', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 'i', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 'i', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 'd', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 'd', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 'i', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 'i', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 'd', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 'd', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 'i', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 'i', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 'd', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 'd', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 'i', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 'i', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 'd', 'B'},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 'd', 'B'},
    {"FG_TRIGGERCAMERA_OUT_SELECT", 'i', 'B'},
    {"FG_TRIGGERCAMERA_GPO0", 'i', 'B'},
    {"FG_TRIGGERCAMERA_GPO1", 'i', 'B'},
    {"FG_TRIGGERCAMERA_GPO2", 'i', 'B'},
    {"FG_TRIGGERCAMERA_GPO3", 'i', 'B'},
    {"FG_TRIGGERCAMERA_GPO4", 'i', 'B'},
    {"FG_TRIGGERCAMERA_GPO5", 'i', 'B'},
    {"FG_TRIGGERCAMERA_GPO6", 'i', 'B'},
    {"FG_TRIGGERCAMERA_GPO7", 'i', 'B'},
    {"FG_TRIGGEROUT_SELECT_GPO_0", 'i', 'B'},
    {"FG_TRIGGEROUT_SELECT_GPO_1", 'i', 'B'},
    {"FG_TRIGGEROUT_SELECT_GPO_2", 'i', 'B'},
    {"FG_TRIGGEROUT_SELECT_GPO_3", 'i', 'B'},
    {"FG_TRIGGEROUT_SELECT_GPO_4", 'i', 'B'},
    {"FG_TRIGGEROUT_SELECT_GPO_5", 'i', 'B'},
    {"FG_TRIGGEROUT_SELECT_GPO_6", 'i', 'B'},
    {"FG_TRIGGEROUT_SELECT_GPO_7", 'i', 'B'},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 'i', 'B'},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 'i', 'B'},
    {"FG_TRIGGEROUT_STATS_SOURCE", 'i', 'B'},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 'i', 'B'},
};

// A start-up default step: the setter's parameter and its value as text.
struct Step {
    std::string name;
    std::string value;
    bool operator==(const Step& o) const { return name == o.name && value == o.value; }
};

std::ostream& operator<<(std::ostream& out, const Step& s) {
    return out << s.name << "=" << s.value;
}

const std::vector<Step> velmoraSteps = {
    {"FG_TIMEOUT", "1000000"},
    {"FG_DEBUGFILE", "''"},
    {"FG_PIXELFORMAT", "785"},
    {"FG_CXP_TRIGGER_PACKET_MODE", "0"},
    {"FG_VANTAGEPOINT", "0"},
    {"FG_SENSORWIDTH", "1024"},
    {"FG_SENSORHEIGHT", "1024"},
    {"FG_WIDTH", "1024"},
    {"FG_HEIGHT", "1024"},
    {"FG_XOFFSET", "0"},
    {"FG_YOFFSET", "0"},
    {"FG_FORMAT", "2"},
    {"FG_BITALIGNMENT", "1"},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", "0"},
    {"FG_CAMERASIMULATOR_ENABLE", "0"},
    {"FG_CAMERASIMULATOR_PATTERN", "3"},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", "0"},
    {"FG_CAMERASIMULATOR_ROLL", "1"},
    {"FG_CAMERASIMULATOR_SELECT_MODE", "2"},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", "0"},
    {"FG_IMG_SELECT_PERIOD", "1"},
    {"FG_IMG_SELECT", "0"},
    {"FG_LUT_TYPE", "3"},
    {"FG_SCALINGFACTOR_GREEN", "1"},
    {"FG_SCALINGFACTOR_RED", "1"},
    {"FG_SCALINGFACTOR_BLUE", "1"},
    {"FG_AREATRIGGERMODE", "1"},
    {"FG_TRIGGERSTATE", "2"},
    {"FG_TRIGGER_FRAMESPERSECOND", "8"},
    {"FG_TRIGGERIN_DEBOUNCE", "1"},
    {"FG_TRIGGERIN_SRC", "0"},
    {"FG_TRIGGERIN_POLARITY", "0"},
    {"FG_TRIGGERIN_DOWNSCALE", "1"},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", "0"},
    {"FG_TRIGGERIN_STATS_SOURCE", "0"},
    {"FG_TRIGGERIN_STATS_POLARITY", "0"},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", "1"},
    {"FG_TRIGGER_MULTIPLY_PULSES", "1"},
    {"FG_TRIGGERQUEUE_MODE", "0"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", "2047"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", "2"},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "1"},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", "0"},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", "0"},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "4"},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "1"},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "0"},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", "0"},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", "4"},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "1"},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", "0"},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", "0"},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", "4"},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "1"},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", "0"},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", "0"},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", "4"},
    {"FG_TRIGGERCAMERA_OUT_SELECT", "0"},
    {"FG_TRIGGERCAMERA_GPO0", "4"},
    {"FG_TRIGGERCAMERA_GPO1", "4"},
    {"FG_TRIGGERCAMERA_GPO2", "4"},
    {"FG_TRIGGERCAMERA_GPO3", "4"},
    {"FG_TRIGGERCAMERA_GPO4", "4"},
    {"FG_TRIGGERCAMERA_GPO5", "4"},
    {"FG_TRIGGERCAMERA_GPO6", "4"},
    {"FG_TRIGGERCAMERA_GPO7", "4"},
    {"FG_TRIGGEROUT_SELECT_GPO_0", "60"},
    {"FG_TRIGGEROUT_SELECT_GPO_1", "61"},
    {"FG_TRIGGEROUT_SELECT_GPO_2", "5"},
    {"FG_TRIGGEROUT_SELECT_GPO_3", "5"},
    {"FG_TRIGGEROUT_SELECT_GPO_4", "5"},
    {"FG_TRIGGEROUT_SELECT_GPO_5", "5"},
    {"FG_TRIGGEROUT_SELECT_GPO_6", "5"},
    {"FG_TRIGGEROUT_SELECT_GPO_7", "5"},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", "60"},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", "61"},
    {"FG_TRIGGEROUT_STATS_SOURCE", "0"},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", "0"},
};

template <typename T>
std::size_t indexOf(const std::vector<T>& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return i;
    }
    ADD_FAILURE() << name;
    return 0;
}

template <typename T>
void moveBefore(std::vector<T>& list, const std::string& name, const std::string& before) {
    const T item = list[indexOf(list, name)];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(indexOf(list, name)));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(indexOf(list, before)), item);
}

template <typename T>
void remove(std::vector<T>& list, const std::string& name) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(indexOf(list, name)));
}

// Tresquin's and Durnast's lists from Velmora's: pixel format and packet mode right after the
// timeout; Tresquin's LUT enable before the LUT type and its scaling factors red, blue, green;
// Durnast without scaling factors.
template <typename T>
std::vector<T> variant(std::vector<T> list, const std::string& name) {
    if (name == "Velmora") return list;
    moveBefore(list, "FG_PIXELFORMAT", list[1].name);
    moveBefore(list, "FG_CXP_TRIGGER_PACKET_MODE", list[2].name);
    if (name == "Tresquin") {
        moveBefore(list, "FG_SCALINGFACTOR_GREEN", "FG_AREATRIGGERMODE");
    }
    if (name == "Durnast") {
        for (const char* f : {"FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE"}) {
            remove(list, f);
        }
    }
    return list;
}

struct ListCase {
    const char* name;
    const AreaAppletDefinition& (*definition)();
    std::size_t keys, stored, applied, read;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class AreaConfigLists : public ::testing::TestWithParam<ListCase> {
protected:
    const DispatchRow& row(SdkParameterId id) {
        static std::map<std::string, std::unique_ptr<DispatchTable>> tables;
        std::unique_ptr<DispatchTable>& table = tables[GetParam().name];
        if (!table)
            table =
                std::make_unique<DispatchTable>(GetParam().definition().core, orbi::area::areaDispatchRows());
        const DispatchRow* found = table->find(id);
        EXPECT_NE(nullptr, found) << id;
        return *found;
    }
    Key keyOf(const SavedKey& k) {
        const DispatchRow& r = row(k.id);
        const char form = r.form == ValueForm::Double ? 'd' : r.form == ValueForm::String ? 's' : 'i';
        const char use = k.use == KeyUse::Written   ? 'W'
                         : k.use == KeyUse::Stored  ? 'S'
                         : k.use == KeyUse::Applied ? 'A'
                                                    : 'B';
        return {r.name, form, use};
    }
    std::vector<Key> flat(TableSpan<TableSpan<SavedKey>> groups) {
        std::vector<Key> out;
        for (const auto& g : groups) {
            for (const SavedKey& k : g) out.push_back(keyOf(k));
        }
        return out;
    }
    std::vector<Key> expectedKeys() {
        std::vector<Key> keys = variant(velmoraKeys, GetParam().name);
        if (std::string(GetParam().name) == "Tresquin") {
            keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(indexOf(keys, "FG_LUT_TYPE")),
                        Key{"FG_LUT_ENABLE", 'i', 'B'});
        }
        return keys;
    }
};

TEST_P(AreaConfigLists, SectionKeysComeInTheirOrderWithTheirFormatAndClass) {
    const ListCase& c = GetParam();
    const std::vector<Key> keys = flat(c.definition().configLists.saved);
    EXPECT_EQ(expectedKeys(), keys);
    EXPECT_EQ(c.keys, keys.size());
    const auto count = [&](auto pred) {
        return static_cast<std::size_t>(std::count_if(keys.begin(), keys.end(), pred));
    };
    EXPECT_EQ(c.stored, count([](const Key& k) { return k.use == 'S' || k.use == 'B'; }));
    EXPECT_EQ(c.applied, count([](const Key& k) { return k.use == 'A' || k.use == 'B'; }));
    EXPECT_EQ(c.read, count([](const Key& k) { return k.use != 'W'; }));
}

TEST_P(AreaConfigLists, LoadingAppliesInSectionOrderWithTheTriggerStartAfterThePulseForms) {
    std::vector<Key> expected = expectedKeys();
    for (const char* k : {"FG_AREATRIGGERMODE", "FG_TRIGGERSTATE", "FG_TRIGGER_FRAMESPERSECOND"}) {
        moveBefore(expected, k, "FG_TRIGGERCAMERA_OUT_SELECT");
    }
    const std::vector<SavedKey> applied = keysInApplyOrder(GetParam().definition().configLists);
    const TableSpan<SavedKey> order{applied.data(), applied.size()};
    EXPECT_EQ(expected, flat(TableSpan<TableSpan<SavedKey>>{&order, 1}));
}

TEST_P(AreaConfigLists, DefaultsComeInTheirOrderWithTheTriggerStartAfterThePulseForms) {
    const ListCase& c = GetParam();
    std::vector<Step> expected = variant(velmoraSteps, c.name);
    const std::string name = c.name;
    if (name == "Tresquin") {
        expected[indexOf(expected, "FG_PIXELFORMAT")].value = "1025";
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(indexOf(expected, "FG_LUT_TYPE")),
                        Step{"FG_LUT_ENABLE", "0"});
    }
    if (name == "Durnast") {
        expected[indexOf(expected, "FG_PIXELFORMAT")].value = "257";
        expected[indexOf(expected, "FG_FORMAT")].value = "3";
    }
    for (const char* k : {"FG_AREATRIGGERMODE", "FG_TRIGGERSTATE", "FG_TRIGGER_FRAMESPERSECOND"}) {
        moveBefore(expected, k, "FG_TRIGGERCAMERA_OUT_SELECT");
    }
    std::vector<Step> steps;
    for (const auto& group : c.definition().configLists.defaults) {
        for (const DefaultStep& s : group) {
            const DispatchRow& r = row(s.id);
            char number[32];
            std::snprintf(number, sizeof number, "%.12g", s.number);
            steps.push_back({r.name, r.form == ValueForm::String ? "'" + std::string(s.text) + "'" : number});
        }
    }
    EXPECT_EQ(expected, steps);
    EXPECT_EQ(name == "Velmora" ? 78u : name == "Tresquin" ? 79u : 75u, steps.size());
}

// Every key that the loader stores and whose row has a setter reaches its cached member in its own
// form, which the loader stores into and puts back, and the writer falls back to.
TEST_P(AreaConfigLists, StoredKeysReachTheirCachedMember) {
    const ListCase& c = GetParam();
    orbi::area::FgZoWrapperImpl wrapper(1, c.definition());
    for (const auto& group : c.definition().configLists.saved) {
        for (const SavedKey& k : group) {
            const DispatchRow& r = row(k.id);
            if (k.use == KeyUse::Written || k.use == KeyUse::Applied || r.set == nullptr) continue;
            ASSERT_NE(nullptr, r.cached) << r.name;
            const CachedValue v = r.cached(wrapper);
            EXPECT_EQ(r.form == ValueForm::Int32, v.int32 != nullptr) << r.name;
            EXPECT_EQ(r.form == ValueForm::Double, v.real != nullptr) << r.name;
            EXPECT_EQ(r.form == ValueForm::String, v.text != nullptr) << r.name;
        }
    }
}

const ListCase listCases[] = {
    {"Velmora", orbi::velmora::definition, 94, 87, 77, 89},
    {"Tresquin", orbi::tresquin::definition, 95, 88, 78, 90},
    {"Durnast", orbi::durnast::definition, 91, 84, 74, 86},
};

INSTANTIATE_TEST_SUITE_P(Area, AreaConfigLists, ::testing::ValuesIn(listCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
