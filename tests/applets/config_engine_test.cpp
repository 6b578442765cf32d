// The configuration engine in process, on an area wrapper whose dispatch rows are a small set of
// stand-in handlers over its real cached members and parameter-information nodes: the defaults,
// the writer and the loader, with refused values, failing reads and strings the file cannot carry.
#include "applets/common/config_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/common/setter.h"
#include "deliverables/Velmora/velmora_tables.h"
#include "framework/config_file.h"
#include "framework/error_codes.h"
#include "framework/text_file.h"
#include "tests/common/temp_dir.h"

namespace {

using namespace orbi::common;
using namespace orbi::area;
using orbi::area::AreaAppletDefinition;
using orbi::area::FgZoWrapperImpl;

constexpr double kMinRate = 0.0291038304567337;
constexpr double kMaxRate = 12500000.0;

// Stand-in handlers in the shapes of the real ones.
class StandIn : public FgZoWrapperImpl {
public:
    explicit StandIn(const AreaAppletDefinition& definition) : FgZoWrapperImpl(1, definition) {
        initParameterRegistry();
        buildParameterInfo();
    }
    const DispatchTable& dispatchTable() const override;

    // The sensor width takes effect in the design; the width is checked against that, so a file
    // that widens both needs the width applied after the sensor width.
    std::int32_t set_FG_SENSORWIDTH(std::int32_t v, bool t) {
        if (!within(v, 16, 16384)) return refuse(ERR_OUT_OF_RANGE, t);
        return commit(*this, cached_FG_SENSORWIDTH, v, t, [&] { appliedSensorWidth = v; });
    }
    void get_FG_SENSORWIDTH(std::int32_t* out) { outValue(out) = cached_FG_SENSORWIDTH; }
    std::int32_t set_FG_WIDTH(std::int32_t v, bool t) {
        if (!within(v, 16, appliedSensorWidth)) return refuse(ERR_OUT_OF_RANGE, t);
        return commit(*this, cached_FG_WIDTH, v, t, [] {});
    }
    void get_FG_WIDTH(std::int32_t* out) { outValue(out) = cached_FG_WIDTH; }

    std::int32_t set_FG_TRIGGER_FRAMESPERSECOND(double v, bool t) {
        if (!within(v, kMinRate, kMaxRate)) return refuse(ERR_OUT_OF_RANGE, t);
        return commit(*this, cached_FG_TRIGGER_FRAMESPERSECOND, v, t, [] {});
    }
    void get_FG_TRIGGER_FRAMESPERSECOND(double* out) { outValue(out) = cached_FG_TRIGGER_FRAMESPERSECOND; }

    // Only stored by the loader; its node gives 0 to 4000.
    std::int32_t set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(double v, bool t) {
        if (!within(v, 0.0, 4000.0)) return refuse(ERR_OUT_OF_RANGE, t);
        return commit(*this, cached_FG_CAMERASIMULATOR_PIXEL_FREQUENCY, v, t, [] {});
    }
    void get_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(double* out) {
        outValue(out) = cached_FG_CAMERASIMULATOR_PIXEL_FREQUENCY;
    }

    // Read from the design, which may fail.
    std::int32_t set_FG_DEBUGFILE(const char* v, bool t) {
        return commit(*this, cached_FG_DEBUGFILE, std::string(v), t, [] {});
    }
    void get_FG_DEBUGFILE(char* out) {
        if (failDebugFileRead) throwError(ERR_INTERNAL);
        std::snprintf(out, 1024, "%s", cached_FG_DEBUGFILE.c_str());
    }

    // Written, never read back; its getter looks at the lock.
    std::int32_t set_FG_DEBUGSOURCE(std::int32_t v, bool t) {
        return commit(*this, cached_FG_DEBUGSOURCE, v, t, [] {});
    }
    void get_FG_DEBUGSOURCE(std::int32_t* out) {
        lockFreeDuringSave = lockFreeElsewhere();
        outValue(out) = cached_FG_DEBUGSOURCE;
    }

    // Applied only; its setter looks at the lock and sets another parameter through the typed access.
    std::int32_t set_FG_TRIGGERSTATE(std::int32_t v, bool t) {
        if (!oneOf(v, {0, 1, 2})) return refuse(ERR_OUT_OF_RANGE, t);
        lockFreeDuringLoad = lockFreeElsewhere();
        std::int32_t width = 0;
        nestedAccessResult = getParameterWithType(FG_SENSORWIDTH, &width, 0, 1);
        return commit(*this, cached_FG_TRIGGERSTATE, v, t, [] {});
    }
    void get_FG_TRIGGERSTATE(std::int32_t* out) { outValue(out) = cached_FG_TRIGGERSTATE; }

    // A key that keeps no cached member of its own.
    std::int32_t set_FG_TRIGGERIN_STATS_PULSECOUNT(std::int32_t v, bool t) {
        if (escapeFromPulseCount) throwError(ERR_INTERNAL);
        if (v < 0) return refuse(ERR_OUT_OF_RANGE, t);
        pulseCount = v;
        return 0;
    }
    void get_FG_TRIGGERIN_STATS_PULSECOUNT(std::int32_t* out) {
        if (failPulseCountRead) throwError(ERR_INTERNAL);
        outValue(out) = pulseCount;
    }

    bool lockFreeElsewhere() {
        return std::async(std::launch::async,
                          [this] {
                              const bool got = parameterLock.tryLock();
                              if (got) parameterLock.unlock();
                              return got;
                          })
            .get();
    }

    std::int32_t appliedSensorWidth = 1024;
    std::int32_t pulseCount = 0;
    bool failDebugFileRead = false;
    bool failPulseCountRead = false;
    bool escapeFromPulseCount = false;
    bool lockFreeDuringSave = true;
    bool lockFreeDuringLoad = true;
    std::int32_t nestedAccessResult = 1;
};

// clang-format off
const DispatchRow standInRows[] = {
    ORBI_ROW_RW(FG_SENSORWIDTH, Int32, StandIn),
    ORBI_ROW_RW(FG_WIDTH, Int32, StandIn),
    ORBI_ROW_RW_OF(orbi::area::FG_TRIGGER_FRAMESPERSECOND, FG_TRIGGER_FRAMESPERSECOND, Double, StandIn),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, Double, StandIn),
    ORBI_ROW_RW(FG_DEBUGFILE, String, StandIn),
    ORBI_ROW_RW(FG_DEBUGSOURCE, Int32, StandIn),
    ORBI_ROW_RW_OF(orbi::area::FG_TRIGGERSTATE, FG_TRIGGERSTATE, Int32, StandIn),
    ORBI_ROW_RW_OF(orbi::area::FG_TRIGGERIN_STATS_PULSECOUNT, FG_TRIGGERIN_STATS_PULSECOUNT, Int32, StandIn),
};

const SavedKey savedDebug[] = {
    {FG_DEBUGSOURCE, KeyUse::Written},
    {FG_DEBUGFILE, KeyUse::StoredApplied},
};
const SavedKey savedSensorWidth[] = {{FG_SENSORWIDTH, KeyUse::StoredApplied}};
const SavedKey savedWidth[] = {{FG_WIDTH, KeyUse::StoredApplied}};
const SavedKey savedRest[] = {
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, KeyUse::Stored},
    {FG_TRIGGERSTATE, KeyUse::Applied},
    {FG_TRIGGER_FRAMESPERSECOND, KeyUse::StoredApplied},
    {FG_TRIGGERIN_STATS_PULSECOUNT, KeyUse::StoredApplied},
};
const DefaultStep defaultSteps[] = {
    {FG_SENSORWIDTH, 2048},
    {FG_WIDTH, 2048},
    {FG_DEBUGFILE, 0, "start.raw"},
    {FG_TRIGGER_FRAMESPERSECOND, 0.0},  // refused; the next step still runs
    {FG_TRIGGER_FRAMESPERSECOND, 25.0},
    {FG_CAMERASIMULATOR_ACTIVE, 3},     // read-only, no setter: skipped
};
// clang-format on
const TableSpan<DefaultStep> defaultGroups[] = {spanOf(defaultSteps)};
const TableSpan<SavedKey> savedGroups[] = {spanOf(savedDebug), spanOf(savedSensorWidth), spanOf(savedWidth),
                                           spanOf(savedRest)};

const AreaAppletDefinition& standInDefinition() {
    static const AreaAppletDefinition definition = [] {
        AreaAppletDefinition d = orbi::velmora::definition();
        d.core.ownRows = spanOf(standInRows);
        // The width is applied before the sensor width, so that widening both needs the second chance.
        d.configLists = {
            spanOf(defaultGroups), spanOf(savedGroups), {spanOf(savedSensorWidth), spanOf(savedWidth)}};
        return d;
    }();
    return definition;
}

const DispatchTable& StandIn::dispatchTable() const {
    static const DispatchTable table(standInDefinition().core, orbi::area::areaDispatchRows());
    return table;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The port section of a saved file, with "\n" line ends.
std::string section(const std::string& file) {
    std::string text = file.substr(file.find("[Port A]"));
    std::string out;
    for (char c : text) {
        if (c != '\r') out += c;
    }
    return out;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(std::string::npos, at) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The save's result as the export gives it.
std::int32_t saveResult(StandIn& w, const std::string& path) {
    try {
        return w.saveConfig(nullptr, path.c_str());
    } catch (std::int32_t code) {
        return code;
    }
}

class ConfigEngine : public ::testing::Test {
protected:
    std::string save(StandIn& w, const char* name = "a.tcf") {
        const std::string path = (dir.path() / name).string();
        EXPECT_EQ(0, w.saveConfig(nullptr, path.c_str()));
        return readFile(path);
    }
    std::int32_t load(StandIn& w, const std::string& content) {
        return w.loadConfig(nullptr, dir.write("in.tcf", content).c_str());
    }
    // A state other than the constructor's, as a file.
    std::string modified() {
        StandIn w(standInDefinition());
        w.set_FG_SENSORWIDTH(4096, true);
        w.set_FG_WIDTH(4000, true);
        w.set_FG_TRIGGER_FRAMESPERSECOND(kMinRate, true);
        w.set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(1000.0 / 3.0, true);
        w.set_FG_DEBUGFILE("inject.raw", true);
        w.set_FG_TRIGGERSTATE(0, true);
        w.set_FG_TRIGGERIN_STATS_PULSECOUNT(7, true);
        return save(w, "modified.tcf");
    }

    orbi::test::TempDir dir;
};

TEST_F(ConfigEngine, DefaultsRunInOrderAndARefusedStepKeepsThePreviousValue) {
    StandIn w(standInDefinition());
    w.applyDefaultParameters();
    EXPECT_EQ(2048, w.cached_FG_SENSORWIDTH);
    EXPECT_EQ(2048, w.cached_FG_WIDTH);  // after the sensor width, which it needs
    EXPECT_EQ("start.raw", w.cached_FG_DEBUGFILE);
    EXPECT_EQ(25.0, w.cached_FG_TRIGGER_FRAMESPERSECOND);
}

TEST_F(ConfigEngine, SavedSectionHoldsTheKeysInOrderAndReadFailuresFallBackToCachedValues) {
    StandIn w(standInDefinition());
    const std::string expected =
        "[Port A]\nFG_DEBUGSOURCE=0;\nFG_DEBUGFILE='inject.raw';\nFG_SENSORWIDTH=1024;\nFG_WIDTH=1024;\n"
        "FG_CAMERASIMULATOR_PIXEL_FREQUENCY=0.333333333333;\nFG_TRIGGERSTATE=2;\n"
        "FG_TRIGGER_FRAMESPERSECOND=8;\nFG_TRIGGERIN_STATS_PULSECOUNT=0;\n";
    w.set_FG_DEBUGFILE("inject.raw", true);
    w.set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(1.0 / 3.0, true);
    EXPECT_EQ(expected, section(save(w)));
    EXPECT_FALSE(w.lockFreeDuringSave);

    // The debug file's design read fails: its cached value stands in, so the file still loads.
    w.failDebugFileRead = true;
    EXPECT_EQ(expected, section(save(w)));
    // The pulse count keeps no value of its own: a save that would lack it is refused.
    w.failPulseCountRead = true;
    const std::string path = (dir.path() / "b.tcf").string();
    EXPECT_EQ(ERR_INTERNAL, saveResult(w, path));
}

// A string the getter answers is saved as the file can carry it, and no string keeps the save
// from succeeding: one that the line holds comes back whole, one with a quote, "=" or ";" is written
// as it stands and comes back cut there, and one the line cannot hold (the stand-in's setter takes
// anything, as a design may hold anything) is written cut to its line.
TEST_F(ConfigEngine, StringsAreSavedAsTheFileCarriesThem) {
    const std::size_t room = Fg_ConfigFileParser::textRoom("FG_DEBUGFILE");
    ASSERT_EQ(orbi::textfile::kMaxPiece - std::strlen("FG_DEBUGFILE") - 5, room);
    const std::string whole(room, 'x');
    struct Case {
        std::string text;
        std::string written;
        std::string loaded;
    };
    const Case cases[] = {
        {whole, whole, whole},
        {"", "", ""},
        {"it's", "it's", "it"},
        {"a=b", "a=b", "a"},
        {"a;b", "a;b", "a"},
        {whole + "y", whole, whole},
        {"two\nlines", "two", "two"},
        {"cr\rhere", "cr", "cr"},
        {std::string(1023, 'z'), std::string(room, 'z'), std::string(room, 'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StandIn w(standInDefinition());
        ASSERT_EQ(0, w.set_FG_DEBUGFILE(c.text.c_str(), true));
        const std::string file = save(w);
        EXPECT_NE(std::string::npos, file.find("\r\nFG_DEBUGFILE='" + c.written + "';\r\nFG_SENSORWIDTH="));
        StandIn fresh(standInDefinition());
        ASSERT_EQ(0, load(fresh, file));
        EXPECT_EQ(c.loaded, fresh.cached_FG_DEBUGFILE);
    }
}

TEST_F(ConfigEngine, RoundTripRestoresEveryKeyItReads) {
    const std::string file = modified();
    StandIn w(standInDefinition());
    ASSERT_EQ(0, load(w, file));
    EXPECT_EQ(4096, w.cached_FG_SENSORWIDTH);
    EXPECT_EQ(4000, w.cached_FG_WIDTH);                        // refused first, taken on its second chance
    EXPECT_EQ(kMinRate, w.cached_FG_TRIGGER_FRAMESPERSECOND);  // saved as 0.0291038304567, below the limit
    EXPECT_EQ("inject.raw", w.cached_FG_DEBUGFILE);
    EXPECT_EQ(0, w.cached_FG_TRIGGERSTATE);
    EXPECT_EQ(7, w.pulseCount);
    EXPECT_EQ(333.333333333, w.cached_FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    EXPECT_EQ(section(file), section(save(w)));
    EXPECT_FALSE(w.lockFreeDuringLoad);
    EXPECT_EQ(0, w.nestedAccessResult);  // a typed access from inside the load passes the held lock
}

// A file that fails or holds a refused value leaves every value as it was: the next save writes
// the same file.
TEST_F(ConfigEngine, BadFilesChangeNothing) {
    struct BadFile {
        const char* what;
        std::string from;
        std::string to;
        std::int32_t result;
        std::string from2 = {};
        std::string to2 = {};
    };
    const std::string good = modified();
    const BadFile cases[] = {
        {"first key missing", "FG_DEBUGFILE=", "XX_DEBUGFILE=", ERR_CONFIG_LOAD_FAILED},
        {"last key missing",
         "FG_TRIGGERIN_STATS_PULSECOUNT=", "FG_TRIGGERIN_STATS_PULSECOUNT =", ERR_CONFIG_LOAD_FAILED},
        {"key only above the section", "\nFG_TRIGGER_FRAMESPERSECOND=", "\nXX_TRIGGER_FRAMESPERSECOND=",
         ERR_CONFIG_LOAD_FAILED, "[Port A]", "FG_TRIGGER_FRAMESPERSECOND=9;\r\n[Port A]"},
        {"value reading Error", "FG_WIDTH=4000", "FG_WIDTH=Error", ERR_CONFIG_LOAD_FAILED},
        {"other applet", "Typ='Velmora'", "Typ='Tresquin'", ERR_CONFIG_LOAD_FAILED},
        {"width beyond the sensor", "FG_WIDTH=4000", "FG_WIDTH=99999", 0},
        {"width no number", "FG_WIDTH=4000", "FG_WIDTH=abc", 0},
        {"rate of zero", "FG_TRIGGER_FRAMESPERSECOND=0.0291038304567", "FG_TRIGGER_FRAMESPERSECOND=0", 0},
        {"rate not a number", "FG_TRIGGER_FRAMESPERSECOND=0.0291038304567", "FG_TRIGGER_FRAMESPERSECOND=nan",
         0},
        {"rate above the limit", "FG_TRIGGER_FRAMESPERSECOND=0.0291038304567",
         "FG_TRIGGER_FRAMESPERSECOND=12500001", 0},
        {"stored-only value beyond its node", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY=333.333333333",
         "FG_CAMERASIMULATOR_PIXEL_FREQUENCY=-1", 0},
        {"stored-only value not a number", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY=333.333333333",
         "FG_CAMERASIMULATOR_PIXEL_FREQUENCY=inf", 0},
        {"trigger state outside its table", "FG_TRIGGERSTATE=0", "FG_TRIGGERSTATE=7", 0},
        {"pulse count refused", "FG_TRIGGERIN_STATS_PULSECOUNT=7", "FG_TRIGGERIN_STATS_PULSECOUNT=-7", 0},
    };
    for (const BadFile& c : cases) {
        StandIn w(standInDefinition());
        ASSERT_EQ(0, load(w, good)) << c.what;
        const std::string before = save(w);
        std::string bad = replaced(good, c.from, c.to);
        if (!c.from2.empty()) bad = replaced(bad, c.from2, c.to2);
        EXPECT_EQ(c.result, load(w, bad)) << c.what;
        EXPECT_EQ(before, save(w)) << c.what;
    }
}

TEST_F(ConfigEngine, ADoubleWithinTheFilesRoundingOfALimitIsThatLimit) {
    for (double limit : {kMinRate, kMaxRate}) {
        StandIn w(standInDefinition());
        ASSERT_EQ(0, w.set_FG_TRIGGER_FRAMESPERSECOND(limit, true));
        const std::string file = save(w);
        StandIn fresh(standInDefinition());
        ASSERT_EQ(0, load(fresh, file));
        EXPECT_EQ(limit, fresh.cached_FG_TRIGGER_FRAMESPERSECOND);
    }
    // Beyond the rounding, a value stays refused.
    StandIn w(standInDefinition());
    const std::string file =
        replaced(save(w), "FG_TRIGGER_FRAMESPERSECOND=8", "FG_TRIGGER_FRAMESPERSECOND=0.029103830456");
    ASSERT_EQ(0, load(w, file));
    EXPECT_EQ(8.0, w.cached_FG_TRIGGER_FRAMESPERSECOND);
}

// A family's load hook as the engine sees it: asked about the keys that loading only stores (its
// answer over the node's range), and told when the file's values are applied, however that ends.
class RecordingHook final : public LoadHook {
public:
    explicit RecordingHook(const StandIn& w) : w_(w) {}
    std::optional<bool> acceptsStored(SdkParameterId id, double value) const override {
        asked.push_back(id);
        if (id != FG_CAMERASIMULATOR_PIXEL_FREQUENCY) return std::nullopt;
        return value < 100.0;
    }
    void applyingStarts() override { triggerStateWhenTold.push_back(w_.cached_FG_TRIGGERSTATE); }
    void applyingEnds() override { triggerStateWhenTold.push_back(w_.cached_FG_TRIGGERSTATE); }

    mutable std::vector<std::int32_t> asked;
    // The trigger state, which loading only applies through its setter.
    std::vector<std::int32_t> triggerStateWhenTold;

private:
    const StandIn& w_;
};

TEST_F(ConfigEngine, LoadHooksJudgeStoredValuesAndLearnWhenTheFileIsApplied) {
    struct HookCase {
        const char* what;
        const char* frequency;
        bool escape;
        double stored;
        bool loaded;
    };
    const HookCase cases[] = {
        {"the hook refuses what the node offers", "333.333333333", false, 40.0, true},
        {"the hook takes it", "50", false, 50.0, true},
        {"a setter's code escapes", "50", true, 50.0, false},
    };
    const std::string good = modified();  // trigger state 0
    for (const HookCase& c : cases) {
        StandIn w(standInDefinition());
        ASSERT_EQ(0, w.set_FG_TRIGGERSTATE(2, true));
        w.escapeFromPulseCount = c.escape;
        const std::string file = replaced(good, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY=333.333333333",
                                          std::string("FG_CAMERASIMULATOR_PIXEL_FREQUENCY=") + c.frequency);
        Fg_ConfigFileParser parser(nullptr, dir.write("hooked.tcf", file).c_str(), true);
        RecordingHook hook(w);
        LoadHook* const hooks[] = {&hook};
        EXPECT_EQ(c.loaded, loadConfiguration(w, w.configLists(), parser, spanOf(hooks))) << c.what;
        EXPECT_EQ(std::vector<std::int32_t>{FG_CAMERASIMULATOR_PIXEL_FREQUENCY}, hook.asked) << c.what;
        EXPECT_EQ(c.stored, w.cached_FG_CAMERASIMULATOR_PIXEL_FREQUENCY) << c.what;
        EXPECT_EQ((std::vector<std::int32_t>{2, 0}), hook.triggerStateWhenTold) << c.what;
    }
}

TEST(ConfigRows, CachedHooksFollowTheMembersType) {
    StandIn w(standInDefinition());
    const DispatchTable& table = w.dispatchTable();
    EXPECT_NE(nullptr, table.find(FG_WIDTH)->cached(w).int32);
    EXPECT_EQ(&w.cached_FG_WIDTH, table.find(FG_WIDTH)->cached(w).int32);
    EXPECT_EQ(&w.cached_FG_TRIGGER_FRAMESPERSECOND, table.find(FG_TRIGGER_FRAMESPERSECOND)->cached(w).real);
    EXPECT_EQ(&w.cached_FG_DEBUGFILE, table.find(FG_DEBUGFILE)->cached(w).text);
    EXPECT_EQ(nullptr, table.find(FG_TRIGGERIN_STATS_PULSECOUNT)->cached);
    EXPECT_EQ(&w.cached_FG_LUT_TYPE, table.find(FG_LUT_TYPE)->cached(w).int32);
}

}  // namespace
