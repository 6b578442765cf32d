// Std_entry and Fg_FreeGrabber of each area-scan deliverable against the floor of its start-up: the
// same calls of the simulated SDK library and applet runtime made without the applet library
// (opening the applet image, initialising the board, every design-id look-up, design read and write
// that the start-up made, with the same values and blocks, freeing the board), recorded from one
// start-up and replayed. Each deliverable starts once without and once with its defaults. The two
// sides run interleaved. Prints start-up / floor and the applet library's own share.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_pair.h"
#include "bench/opens.h"
#include "sim/morvik/morvik.h"
#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "sim/tavrin5/tavrin5.h"
#include "support/platform/os.h"

namespace {

using namespace tavrin5::host;

constexpr std::uint32_t appletBoard = 1;
constexpr std::int32_t sdkBoard = 2;
constexpr std::int32_t skipDefaults = 1;
constexpr std::int32_t withDefaults = 0;

// One recorded SDK call: a look-up by path, or a read or write of a design id with its value type
// and the value as the start-up passed it (a block of elements for a range).
struct ReplayedCall {
    std::int32_t kind = 0;
    std::string path;
    std::int32_t id = 0;
    std::int32_t valueType = 0;
    std::uint32_t dmaIndex = 0;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::uint32_t first = 0;
    std::vector<std::uint32_t> block;
};

struct Deliverable {
    std::string name;
    std::int32_t flags = skipDefaults;
    std::shared_ptr<AppletLibrary> library;  // loaded once: the library load is not start-up
    std::string hapFile;                     // the plain name the applet hands the SDK library
    std::string design;
    std::vector<ReplayedCall> calls;
    std::size_t unreplayed = 0;
};

std::vector<Deliverable>& deliverables() {
    static std::vector<Deliverable> all;
    return all;
}

// The applet image that lies beside this program (the build puts it there), whatever the working
// directory: an empty or missing image would let the floor fail early and measure almost nothing.
std::string readImageBeside(const std::string& fileName) {
    const std::string path =
        orbi::os::directoryOf(orbi::os::modulePathOf(reinterpret_cast<const void*>(&readImageBeside))) +
        fileName;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open the applet image " + path);
    std::string image(std::istreambuf_iterator<char>(file), {});
    if (image.empty()) throw std::runtime_error("the applet image " + path + " is empty");
    return image;
}

// The floor's board on the applet image, as Std_entry starts it; refuses loudly when the runtime
// or the SDK library turns the image down, since a floor without a board would measure nothing.
void* openFloorBoard(const Deliverable& d, void** runtime) {
    *runtime = morvik_openImage(d.design.data(), static_cast<std::uint32_t>(d.design.size()), 1);
    if (*runtime == nullptr) throw std::runtime_error(d.name + ": the applet runtime refused the image");
    void* sdk = Fg_InitHandleSlaveAware(d.hapFile.c_str(), sdkBoard, *runtime, skipDefaults);
    if (sdk == nullptr) {
        morvik_release(*runtime);
        throw std::runtime_error(d.name + ": Fg_InitHandleSlaveAware failed with " +
                                 std::to_string(Fg_getLastErrorNumber(nullptr)));
    }
    return sdk;
}

// The elements of a block written to an array, as the board holds them after the start-up (the
// journal shortens long blocks): from the block's first index to the end of the array.
void readBlock(const tavrin5::sim::JournalEntry& e, ReplayedCall& call) {
    call.first = static_cast<std::uint32_t>(std::strtoul(e.value.c_str() + 1, nullptr, 10));
    char text[64] = {};
    for (std::uint32_t index = call.first;
         tavrin5_sim_getElement(appletBoard, e.name.c_str(), index, text, sizeof text) == 0; ++index) {
        call.block.push_back(static_cast<std::uint32_t>(std::strtoul(text, nullptr, 0)));
    }
}

// A design read or write as the start-up made it; false for a form the replay does not make.
bool replayable(const tavrin5::sim::JournalEntry& e, ReplayedCall& call) {
    call.kind = e.kind;
    call.path = e.name;
    call.valueType = e.valueType;
    call.dmaIndex = e.dmaIndex;
    switch (e.valueType) {
        case VALUE_TYPE_INT32:
        case VALUE_TYPE_UINT32:
        case VALUE_TYPE_INT64:
        case VALUE_TYPE_UINT64:
            call.integer = static_cast<std::int64_t>(std::strtoull(e.value.c_str(), nullptr, 0));
            return true;
        case VALUE_TYPE_DOUBLE:
            call.real = std::strtod(e.value.c_str(), nullptr);
            return true;
        case VALUE_TYPE_STRING:
            call.text = e.value;
            return true;
        case VALUE_TYPE_FIELD_RANGE:
            // Blocks of values, "[first]=v1,v2,...", written whole; element records and reads are not.
            if (e.kind != TAVRIN5_SIM_WRITE || e.value.find(",[") != std::string::npos) return false;
            readBlock(e, call);
            return !call.block.empty();
        default:
            return false;
    }
}

// One start-up with the journal on: what it asked of the SDK library, with ids resolved now so that
// the replay makes no call the start-up did not make.
void record(Deliverable& d) {
    std::string loadError;
    d.library = AppletLibrary::open(libraryBeside(orbi::bench::opened(d.name)), &loadError);
    if (!d.library) throw std::runtime_error(loadError);
    d.hapFile = d.name + ".hap";
    d.design = readImageBeside(d.hapFile);
    const std::uint64_t mark = tavrin5::sim::mark();
    std::int32_t error = 0;
    auto board = Board::open(d.library, appletBoard, d.flags, &error);
    if (!board) throw std::runtime_error(d.name + ": Std_entry failed with " + std::to_string(error));
    const std::vector<tavrin5::sim::JournalEntry> journal = tavrin5::sim::journalSince(mark);
    std::vector<ReplayedCall> designCalls;
    for (const tavrin5::sim::JournalEntry& e : journal) {
        designCalls.emplace_back();
        if ((e.kind != TAVRIN5_SIM_READ && e.kind != TAVRIN5_SIM_WRITE) || !replayable(e, designCalls.back()))
            designCalls.back().kind = 0;
    }
    board->close();
    tavrin5_sim_reset();

    void* runtime = nullptr;
    void* sdk = openFloorBoard(d, &runtime);
    for (std::size_t at = 0; at < journal.size(); ++at) {
        const tavrin5::sim::JournalEntry& e = journal[at];
        if (e.kind == TAVRIN5_SIM_CALL && e.name == "Fg_getParameterIdByName") {
            ReplayedCall call;
            call.kind = e.kind;
            call.path = e.value;
            d.calls.push_back(call);
        } else if (designCalls[at].kind != 0) {
            ReplayedCall& call = designCalls[at];
            call.id = Fg_getParameterIdByName(sdk, e.name.c_str());
            d.calls.push_back(std::move(call));
        } else if (e.kind != TAVRIN5_SIM_CALL ||
                   (e.name != "Fg_InitHandleSlaveAware" && e.name != "Fg_FreeGrabber")) {
            ++d.unreplayed;
        }
    }
    Fg_FreeGrabber(sdk);
    morvik_release(runtime);
    tavrin5_sim_reset();
}

void startup(Deliverable& d) {
    std::int32_t error = 0;
    auto board = Board::open(d.library, appletBoard, d.flags, &error);
    if (!board) throw std::runtime_error("Std_entry failed with " + std::to_string(error));
    board->close();
}

// The value argument of a recorded read or write: into value (a caller's buffer of kStringBufferSize
// bytes) or the block record.
void* valueOf(const ReplayedCall& call, char* value, ParameterArrayAccess& block) {
    if (call.valueType == VALUE_TYPE_FIELD_RANGE) {
        block = {VALUE_TYPE_UINT32, call.first, static_cast<std::uint32_t>(call.block.size()),
                 const_cast<std::uint32_t*>(call.block.data())};
        return &block;
    }
    if (call.kind == TAVRIN5_SIM_WRITE) {
        if (call.valueType == VALUE_TYPE_DOUBLE) {
            std::memcpy(value, &call.real, sizeof call.real);
        } else if (call.valueType == VALUE_TYPE_STRING) {
            std::memcpy(value, call.text.c_str(), std::min(call.text.size() + 1, kStringBufferSize));
        } else {
            std::memcpy(value, &call.integer, sizeof call.integer);
        }
    }
    return value;
}

void replay(const Deliverable& d) {
    void* runtime = nullptr;
    void* sdk = openFloorBoard(d, &runtime);
    char value[kStringBufferSize] = {};
    ParameterArrayAccess block{};
    for (const ReplayedCall& call : d.calls) {
        if (call.kind == TAVRIN5_SIM_CALL) {
            benchmark::DoNotOptimize(Fg_getParameterIdByName(sdk, call.path.c_str()));
        } else if (call.kind == TAVRIN5_SIM_READ) {
            benchmark::DoNotOptimize(Fg_getParameterWithType(sdk, call.id, valueOf(call, value, block),
                                                             call.dmaIndex, call.valueType));
        } else {
            benchmark::DoNotOptimize(Fg_setParameterWithType(sdk, call.id, valueOf(call, value, block),
                                                             call.dmaIndex, call.valueType));
        }
    }
    Fg_FreeGrabber(sdk);
    morvik_release(runtime);
}

std::string pairName(const Deliverable& d) {
    return (d.flags == skipDefaults ? "startup/" : "startup-defaults/") + d.name;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const std::int32_t flags : {skipDefaults, withDefaults}) {
        for (const char* name : {"Velmora", "Tresquin", "Durnast"}) {
            deliverables().emplace_back();
            deliverables().back().name = name;
            deliverables().back().flags = flags;
        }
    }
    for (Deliverable& d : deliverables()) {
        try {
            record(d);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench_startup: %s\n", e.what());
            return 1;
        }
        // The journal would otherwise grow with every start-up; emptying it after each block is not
        // timed.
        orbi::bench::registerPair(
            pairName(d), [&d] { startup(d); }, [&d] { replay(d); }, [] { tavrin5_sim_reset(); });
    }
    orbi::bench::PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf(
        "\nmedian of 3 runs, interleaved: Std_entry + Fg_FreeGrabber / the same SDK calls without the "
        "applet; startup/ skips the defaults, startup-defaults/ applies them\n");
    for (const Deliverable& d : deliverables()) {
        const std::string name = pairName(d);
        const double measured = reporter.median(name, "measured_us");
        const double floor = reporter.median(name, "floor_us");
        if (measured <= 0) continue;
        std::printf(
            "  %-26s %6.2f  (%.1f us / %.1f us; the applet's own share %.1f us, %.0f%%; blocks of %.0f; %zu "
            "calls replayed",
            name.c_str(), reporter.median(name, "ratio"), measured, floor, measured - floor,
            100 * (measured - floor) / measured, reporter.median(name, "block"), d.calls.size());
        if (d.unreplayed != 0) std::printf(", %zu not replayed", d.unreplayed);
        std::printf(")\n");
    }
    benchmark::Shutdown();
    return 0;
}
