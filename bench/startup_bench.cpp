// Std_entry and Fg_FreeGrabber of each area-scan deliverable against the floor of its start-up: the
// same calls of the simulated SDK library and applet runtime made without the applet library
// (opening the applet image, initialising the board, every design-id look-up, design read and write
// that the start-up made, freeing the board), recorded from one start-up and replayed. The two sides
// run interleaved. Prints start-up / floor and the applet library's own share.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_pair.h"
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

// One recorded SDK call: a look-up by path, or a read or write of a design id with its value type.
struct ReplayedCall {
    std::int32_t kind = 0;
    std::string path;
    std::int32_t id = 0;
    std::int32_t valueType = 0;
    std::uint32_t dmaIndex = 0;
    std::int64_t value = 0;
};

struct Deliverable {
    std::string name;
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

// One start-up with the journal on: what it asked of the SDK library, with ids resolved now so that
// the replay makes no call the start-up did not make.
void record(Deliverable& d) {
    std::string loadError;
    d.library = AppletLibrary::open(libraryBeside(d.name), &loadError);
    if (!d.library) throw std::runtime_error(loadError);
    d.hapFile = d.name + ".hap";
    d.design = readImageBeside(d.hapFile);
    const std::uint64_t mark = tavrin5::sim::mark();
    std::int32_t error = 0;
    auto board = Board::open(d.library, appletBoard, skipDefaults, &error);
    if (!board) throw std::runtime_error(d.name + ": Std_entry failed with " + std::to_string(error));
    board->close();
    const std::vector<tavrin5::sim::JournalEntry> journal = tavrin5::sim::journalSince(mark);
    tavrin5_sim_reset();

    void* runtime = nullptr;
    void* sdk = openFloorBoard(d, &runtime);
    for (const tavrin5::sim::JournalEntry& e : journal) {
        if (e.kind == TAVRIN5_SIM_CALL && e.name == "Fg_getParameterIdByName") {
            ReplayedCall call;
            call.kind = e.kind;
            call.path = e.value;
            d.calls.push_back(call);
        } else if (e.kind == TAVRIN5_SIM_READ || e.kind == TAVRIN5_SIM_WRITE) {
            ReplayedCall call;
            call.kind = e.kind;
            call.path = e.name;
            call.id = Fg_getParameterIdByName(sdk, e.name.c_str());
            call.valueType = e.valueType;
            call.dmaIndex = e.dmaIndex;
            call.value = std::strtoll(e.value.c_str(), nullptr, 0);
            d.calls.push_back(call);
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
    auto board = Board::open(d.library, appletBoard, skipDefaults, &error);
    if (!board) throw std::runtime_error("Std_entry failed with " + std::to_string(error));
    board->close();
}

void replay(const Deliverable& d) {
    void* runtime = nullptr;
    void* sdk = openFloorBoard(d, &runtime);
    char value[1024] = {};
    for (const ReplayedCall& call : d.calls) {
        if (call.kind == TAVRIN5_SIM_CALL) {
            benchmark::DoNotOptimize(Fg_getParameterIdByName(sdk, call.path.c_str()));
        } else if (call.kind == TAVRIN5_SIM_READ) {
            benchmark::DoNotOptimize(
                Fg_getParameterWithType(sdk, call.id, value, call.dmaIndex, call.valueType));
        } else {
            std::memcpy(value, &call.value, sizeof call.value);
            benchmark::DoNotOptimize(
                Fg_setParameterWithType(sdk, call.id, value, call.dmaIndex, call.valueType));
        }
    }
    Fg_FreeGrabber(sdk);
    morvik_release(runtime);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const char* name : {"Velmora", "Tresquin", "Durnast"}) {
        deliverables().emplace_back();
        deliverables().back().name = name;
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
            "startup/" + d.name, [&d] { startup(d); }, [&d] { replay(d); }, [] { tavrin5_sim_reset(); });
    }
    orbi::bench::PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf(
        "\nmedian of 3 runs, interleaved: Std_entry + Fg_FreeGrabber / the same SDK calls without the "
        "applet\n");
    for (const Deliverable& d : deliverables()) {
        const std::string name = "startup/" + d.name;
        const double measured = reporter.median(name, "measured_us");
        const double floor = reporter.median(name, "floor_us");
        if (measured <= 0) continue;
        std::printf(
            "  %-9s %6.2f  (%.1f us / %.1f us; the applet's own share %.1f us, %.0f%%; blocks of %.0f; %zu "
            "calls "
            "replayed",
            d.name.c_str(), reporter.median(name, "ratio"), measured, floor, measured - floor,
            100 * (measured - floor) / measured, reporter.median(name, "block"), d.calls.size());
        if (d.unreplayed != 0) std::printf(", %zu not replayed", d.unreplayed);
        std::printf(")\n");
    }
    benchmark::Shutdown();
    return 0;
}
