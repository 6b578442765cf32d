// Pieces of the configuration section that the area-scan and line-scan applets save alike; each
// deliverable composes its lists from them and its model's pieces.
#pragma once

#include <cstddef>
#include <stdexcept>

#include "applets/common/config_engine.h"

namespace orbi::common {

// The start values of the shared read-write rows as start-up steps.
inline constexpr DefaultStep sharedStartSteps[] = {ORBI_SHARED_PARAMETERS(ORBI_START_STEP)};

// The step that sets a parameter to its row's start value, among a model's own steps or the shared
// ones. A start-up list names its parameters and takes their values from the rows; in a constexpr
// list a name without a read-write row does not compile.
constexpr DefaultStep startStep(TableSpan<DefaultStep> modelSteps, SdkParameterId id) {
    for (const DefaultStep& step : modelSteps) {
        if (step.id == id) return step;
    }
    for (const DefaultStep& step : sharedStartSteps) {
        if (step.id == id) return step;
    }
    throw std::invalid_argument("no read-write row with a start value");
}

// Start-up steps held beside the keys they were made from; span() hands them on.
template <std::size_t N>
struct StartSteps {
    DefaultStep steps[N];
    std::size_t count;
    constexpr TableSpan<DefaultStep> span() const { return TableSpan<DefaultStep>{steps, count}; }
};

// The start-up steps of a piece of saved keys whose start-up order is its file order: each key
// that loading reads, set to its row's start value.
template <std::size_t N>
constexpr StartSteps<N> startStepsOf(const SavedKey (&keys)[N], TableSpan<DefaultStep> modelSteps) {
    StartSteps<N> out{};
    for (const SavedKey& key : keys) {
        if (key.use != KeyUse::Written) out.steps[out.count++] = startStep(modelSteps, key.id);
    }
    return out;
}

// The same with the start value of a parameter the file does not keep, set right after a key.
template <std::size_t N>
constexpr StartSteps<N + 1> startStepsOf(const SavedKey (&keys)[N], TableSpan<DefaultStep> modelSteps,
                                         SdkParameterId extra, SdkParameterId after) {
    StartSteps<N + 1> out{};
    bool placed = false;
    for (const SavedKey& key : keys) {
        if (key.use != KeyUse::Written) out.steps[out.count++] = startStep(modelSteps, key.id);
        if (key.id == after) {
            out.steps[out.count++] = startStep(modelSteps, extra);
            placed = true;
        }
    }
    if (!placed) throw std::invalid_argument("no key to set the extra step after");
    return out;
}

// Debug injection: the source, the switches and the file.
extern const TableSpan<SavedKey> savedDebug;
// Output format and bit shift, camera simulator and image selector. The simulator's sizes and
// rates are stored and take effect through the select mode, which applies them together.
extern const TableSpan<SavedKey> savedOutputAndSimulator;

// Lookup table: the type, and the file and processing values that it applies.
extern const TableSpan<SavedKey> savedLut;

// Start-up defaults of the output format and simulator keys, bit alignment to roll and trigger
// mode to image selector; the model's select mode goes between them.
extern const TableSpan<DefaultStep> defaultOutputAndSimulatorHead;
extern const TableSpan<DefaultStep> defaultOutputAndSimulatorTail;

}  // namespace orbi::common
