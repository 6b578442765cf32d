// Binding the SDK library and initialising the board handle, in-process with the probe wrapper:
// the cases the SDK library cannot be made to show through Std_entry (no library, no initialisation
// function, a forwarded function missing), and what each start-up failure logs.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/error_codes.h"
#include "framework/exports.h"
#include "sim/morvik/morvik.h"
#include "sim/tavrin5/sim_control.h"
#include "support/platform/os.h"
#include "tests/e2e/log_capture.h"
#include "tests/e2e/probe/probe_applet.h"

namespace {

// Every log line of this program reaches the capturing dispatcher.
LogCapture* const logs = static_cast<LogCapture*>(::testing::AddGlobalTestEnvironment(new LogCapture));

// Full path of a library beside this program: a plain name would be looked for beside the caller
// of the system's loader, which a sanitizer runtime may stand in for.
std::string besideProgram(const std::string& name) {
    // Resolved once, from the module that holds this very function, so the directory is this test
    // program's even when another runtime sits between the caller and the system's loader.
    static const std::string program = orbi::os::modulePathOf(reinterpret_cast<const void*>(&besideProgram));
    std::size_t end = program.size();
    // Stops just past the last separator: for "/x/bin/tests" the end is 7 and the directory is
    // "/x/bin/"; a path without a separator leaves end at 0, so the name is used bare.
    while (end > 0 && !orbi::os::isPathSeparator(program[end - 1])) {
        --end;
    }
    // Callers pass bare names such as "tavrin5"; the platform's library extension is added here.
    return program.substr(0, end) + name + orbi::os::libraryExtension();
}

std::string sdkLibraryName() {
    // The same path is loaded by SimControl and handed to the wrapper, so both reach one loaded
    // copy of the simulated SDK library and its state.
    return besideProgram("tavrin5");
}

// The simulated SDK library's test controls, bound from the loaded library itself: this program
// does not link it, so the applet-side exports defined here cannot interpose on its functions.
class SimControl {
public:
    // Throws instead of leaving a null pointer, so a missing library or control surfaces as an
    // error when the fixture is built, not as a crash in a test.
    SimControl() {
        std::uint32_t code = 0;
        std::string text;
        library = orbi::os::loadLibrary(sdkLibraryName().c_str(), &code, &text);
        if (library == nullptr) {
            throw std::runtime_error("cannot load " + sdkLibraryName() + ": " + text);
        }
        bind(failNextInit, "tavrin5_sim_failNextInit");
        bind(setCallResult, "tavrin5_sim_setCallResult");
        bind(openBoardCount, "tavrin5_sim_openBoardCount");
        bind(reset, "tavrin5_sim_reset");
        bind(journalMark, "tavrin5_sim_journalMark");
        bind(journalRead, "tavrin5_sim_journalRead");
    }

    // Name of the first call journalled since the mark, or "".
    std::string lastCall(std::uint64_t mark) {
        // Reads at most one entry and gives the name only when exactly one was read; an empty
        // journal since the mark yields "".
        Tavrin5SimJournalEntry entry{};
        return journalRead(mark, &entry, 1) == 1 ? std::string(entry.name) : std::string();
    }
    // After this every bound pointer dangles; the fixture owns this object, so that happens only
    // after TearDown has used it.
    ~SimControl() { orbi::os::freeLibrary(library); }

    void (*failNextInit)(std::int32_t) = nullptr;
    std::int32_t (*setCallResult)(const char*, std::int32_t, std::int32_t) = nullptr;
    std::int32_t (*openBoardCount)() = nullptr;
    void (*reset)() = nullptr;
    std::uint64_t (*journalMark)() = nullptr;
    std::int32_t (*journalRead)(std::uint64_t, Tavrin5SimJournalEntry*, std::int32_t) = nullptr;

private:
    // Function is deduced from the member passed, so each symbol is cast to exactly that member's
    // pointer type.
    template <typename Function>
    void bind(Function& function, const char* name) {
        function = reinterpret_cast<Function>(orbi::os::findSymbol(library, name));
        if (function == nullptr) {
            throw std::runtime_error(std::string("no ") + name);
        }
    }
    void* library = nullptr;
};

class SdkBinding : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before counting, so TearDown compares against a clean simulator rather than
        // whatever an earlier test left.
        sim.reset();
        boardsBefore = sim.openBoardCount();
        std::ifstream hap(PROBE_DESIGN, std::ios::binary);
        design.assign(std::istreambuf_iterator<char>(hap), std::istreambuf_iterator<char>());
        // An empty read means the design file was not found or is empty; the runtime below would
        // then be opened from nothing.
        ASSERT_FALSE(design.empty());
        runtime = morvik_openImage(design.data(), static_cast<std::uint32_t>(design.size()), 1);
        ASSERT_NE(runtime, nullptr);
    }
    void TearDown() override {
        // A test that hands the runtime to a wrapper sets this to null, so the runtime is released
        // only once.
        if (runtime != nullptr) {
            morvik_release(runtime);
        }
        EXPECT_EQ(sim.openBoardCount(), boardsBefore);
        sim.reset();
    }

    SimControl sim;
    std::string design;
    void* runtime = nullptr;
    std::int32_t boardsBefore = 0;
};

TEST_F(SdkBinding, LibraryThatCannotBeLoaded) {
    ProbeWrapper wrapper(1);
    // A library that cannot be loaded answers ERR_INTERNAL, keeps it as the last error and leaves
    // the function table unfilled.
    EXPECT_EQ(wrapper.loadSdkLibrary("orbi_no_such_sdk_library"), ERR_INTERNAL);
    EXPECT_EQ(wrapper.lastErrorCode(), ERR_INTERNAL);
    EXPECT_EQ(wrapper.functionTable().Fg_getParameterWithType, nullptr);
}

std::string variant(const char* suffix) {
    return besideProgram(std::string("tavrin5_") + suffix);
}

TEST_F(SdkBinding, LibraryWithoutInitialisationFunctions) {
    ProbeWrapper wrapper(1);
    // The "noinit" variant loads, but it offers neither initialisation function, so initSdkHandle
    // fails and no SDK handle is kept.
    ASSERT_EQ(wrapper.loadSdkLibrary(variant("noinit").c_str()), 0);
    EXPECT_EQ(wrapper.initSdkHandle("Probelet.hap", 1, runtime, 0), ERR_INTERNAL);
    EXPECT_EQ(wrapper.lastErrorCode(), ERR_INTERNAL);
    EXPECT_EQ(wrapper.sdkHandle(), nullptr);
}

TEST_F(SdkBinding, InitialisationWithAndWithoutTheSlaveAwareFunction) {
    struct Case {
        std::string library;
        const char* initialisation;
    } cases[] = {{sdkLibraryName(), "Fg_InitHandleSlaveAware"}, {variant("noslave"), "Fg_InitHandle"}};
    for (const Case& c : cases) {
        // Heap-allocated because the record takes it: Fg_FreeGrabber(&record) at the end of each
        // pass frees the board, and the test never deletes the wrapper itself.
        auto* wrapper = new ProbeWrapper(1);
        FgSdkRecord record{wrapper};
        ASSERT_EQ(wrapper->loadSdkLibrary(c.library.c_str()), 0);
        // Marked just before initialisation, so the first journalled call is the initialisation
        // the wrapper picked: the slave-aware one when the library has it, otherwise
        // Fg_InitHandle.
        const std::uint64_t mark = sim.journalMark();
        ASSERT_EQ(wrapper->initSdkHandle("Probelet.hap", 1, runtime, 0x55), 0) << c.library;
        EXPECT_EQ(sim.lastCall(mark), c.initialisation);
        EXPECT_NE(wrapper->sdkHandle(), nullptr);
        EXPECT_EQ(Fg_FreeGrabber(&record), 0);
    }
}

TEST_F(SdkBinding, FailedInitialisationIsAlwaysAFailure) {
    struct Case {
        std::string library;
        std::int32_t sdkError;
        std::int32_t expected;
    } cases[] = {{sdkLibraryName(), -3008, -3008},
                 {sdkLibraryName(), 0, ERR_INIT_FAILED},
                 // A failure is never reported as a positive code.
                 {sdkLibraryName(), 7, ERR_INIT_FAILED},
                 {variant("nolasterror"), -3008, ERR_INIT_FAILED}};
    for (const Case& c : cases) {
        ProbeWrapper wrapper(1);
        ASSERT_EQ(wrapper.loadSdkLibrary(c.library.c_str()), 0);
        // The simulator fails the next initialisation with this number; 0 and 7 come back as
        // ERR_INIT_FAILED, and so does -3008 from the "nolasterror" variant.
        sim.failNextInit(c.sdkError);
        EXPECT_EQ(wrapper.initSdkHandle("Probelet.hap", 1, runtime, 0), c.expected) << c.library;
        EXPECT_EQ(wrapper.lastErrorCode(), c.expected);
        EXPECT_EQ(wrapper.sdkHandle(), nullptr);
    }
}

TEST_F(SdkBinding, StartUpFailuresAreLoggedAtTheirLevels) {
    struct Case {
        const char* what;
        std::function<void(ProbeWrapper&)> fail;
        int level;
        std::string text;
    };
    const std::string missing = "orbi_no_such_sdk_library";
    const Case cases[] = {
        {"no library", [&](ProbeWrapper& w) { w.loadSdkLibrary(missing.c_str()); }, 6,
         "error opening dll '" + missing + "'"},
        {"no initialisation function",
         [&](ProbeWrapper& w) {
             w.loadSdkLibrary(variant("noinit").c_str());
             w.initSdkHandle("Probelet.hap", 1, runtime, 0);
         },
         6, "cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'"},
        {"slave-aware initialisation fails",
         [&](ProbeWrapper& w) {
             w.loadSdkLibrary(sdkLibraryName().c_str());
             sim.failNextInit(-3008);
             w.initSdkHandle("Probelet.hap", 1, runtime, 0);
         },
         5, "error calling 'Fg_InitHandleSlaveAware' (hapName = 'Probelet.hap')"},
        {"plain initialisation fails",
         [&](ProbeWrapper& w) {
             w.loadSdkLibrary(variant("noslave").c_str());
             sim.failNextInit(-3008);
             w.initSdkHandle("Other.hap", 1, runtime, 0);
         },
         5, "error calling 'Fg_InitHandle' (hapName = 'Other.hap')"},
    };
    // Each line starts with the calling thread's id; the calls run on this thread, so the prefix
    // is known in advance.
    const std::string threadPrefix = "thread-id=" + std::to_string(orbi::os::currentThreadId()) + "|";
    for (const Case& c : cases) {
        ProbeWrapper wrapper(1);
        // Cleared once the wrapper exists, so only lines from the failing steps are counted, and
        // each case must log exactly one.
        logs->clear();
        c.fail(wrapper);
        const std::vector<LogCapture::Line> lines = logs->lines();
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0].logger, "orbi.wrapper.Probelet") << c.what;
        EXPECT_EQ(lines[0].level, c.level) << c.what;
        EXPECT_EQ(lines[0].text, threadPrefix + c.text) << c.what;
    }
}

TEST_F(SdkBinding, ForwardingWithAndWithoutTheSdkFunction) {
    auto* wrapper = new ProbeWrapper(1);
    FgSdkRecord record{wrapper};
    ASSERT_EQ(wrapper->loadSdkLibrary(sdkLibraryName().c_str()), 0);
    ASSERT_EQ(wrapper->initSdkHandle("Probelet.hap", 7, runtime, 0), 0);
    // From here the wrapper holds the board index and the runtime, and the rememberedBoardIndex
    // and rememberedAppletHandle exports below answer with them.
    wrapper->setBoardAndApplet(7, runtime);
    void* const appletHandle = runtime;
    // The runtime now belongs to the wrapper, so TearDown must not release it too.
    runtime = nullptr;  // the wrapper releases it now
    EXPECT_EQ(rememberedBoardIndex(0), 7);
    EXPECT_EQ(rememberedAppletHandle(nullptr), appletHandle);

    // With the function present, both the result and the last error come from the SDK library: 3,
    // and 0.
    ASSERT_EQ(sim.setCallResult("Fg_getStatusEx", 3, 0), 0);
    EXPECT_EQ(Fg_getStatusEx(&record, 1, 2, 3, 4), 3);
    EXPECT_EQ(Fg_getLastErrorNumber(&record), 0);

    // A table entry set to null stands for a function the SDK library lacks: the export answers
    // ERR_NOT_AVAILABLE and keeps that as its own last error.
    wrapper->functionTable().Fg_getStatusEx = nullptr;
    EXPECT_EQ(Fg_getStatusEx(&record, 1, 2, 3, 4), ERR_NOT_AVAILABLE);
    EXPECT_EQ(Fg_getLastErrorNumber(&record), ERR_NOT_AVAILABLE);

    // -1 is the call's result and -5 the SDK library's error number, which the last-error export
    // fetches from the SDK library.
    ASSERT_EQ(sim.setCallResult("Fg_AcquireEx", -1, -5), 0);
    EXPECT_EQ(Fg_AcquireEx(&record, 0, 0, 0, 0), -1);
    EXPECT_EQ(Fg_getLastErrorNumber(&record), -5);
    // Without the SDK library's own last-error function the -5 can no longer be fetched, so
    // ERR_NOT_AVAILABLE is reported even though the call failed.
    wrapper->functionTable().Fg_getLastErrorNumber = nullptr;
    EXPECT_EQ(Fg_AcquireEx(&record, 0, 0, 0, 0), -1);
    EXPECT_EQ(Fg_getLastErrorNumber(&record), ERR_NOT_AVAILABLE);

    // Freeing also clears the record, so a second free through it would no longer find this
    // wrapper.
    EXPECT_EQ(Fg_FreeGrabber(&record), 0);
    EXPECT_EQ(record.wrapper, nullptr);
}

}  // namespace
