// The wrapper of an area-scan applet library (Velmora, Tresquin, Durnast): the area-scan applet
// model on the shared core, given the tables and constants of one deliverable through its
// AreaAppletDefinition.
#pragma once

#include <cstdint>

#include "applets/area/area_tables.h"
#include "applets/area/trigger_design.h"
#include "applets/common/model_core.h"

namespace orbi::area {

// The wait between two software trigger pulses.
struct SoftwareTriggerPause {
    void (*wait)(void* context, std::int32_t nanoseconds);
    void* context;
};
// Busy-waits on the performance counter.
SoftwareTriggerPause preciseSoftwareTriggerPause();

// The rows of the families that only the area-scan model has (area_rows.cpp).
common::TableSpan<common::DispatchRow> areaDispatchRows();

class FgZoWrapperImpl : public common::ModelCore<AreaAppletDefinition> {
public:
    static constexpr std::int32_t triggerOutputCount = 10;

    // Reads no board, SDK library or applet image; those come later in Std_entry.
    FgZoWrapperImpl(std::int32_t portCount, const AreaAppletDefinition& definition);

    // Start-up, called by Std_entry after the board initialisation, in this order.
    void initParameterRegistry() override;
    void buildParameterInfo() override;
    void readDesignInfo() override;

    std::int32_t numberOfProcesses() override;

    // The handlers of the area-scan model's own parameters, one set per row of area_parameters.h.
    // Each family defines its own in its file (trigger_input.cpp, trigger_pulse_form.cpp,
    // trigger_mode.cpp, trigger_outputs.cpp).
    ORBI_AREA_PARAMETERS(ORBI_HANDLERS)

    // --- Image geometry and pixel format (image_geometry.cpp).
    bool acceptsEnumValue(common::SdkParameterId id, std::int32_t value) const override;
    void applyImageGeometry(const ImageGeometry& geometry, std::int32_t previous) override;
    VerticalWindowCap verticalWindowCap() const override;
    void applyGeometryFollowers(const ImageGeometry& geometry, bool vertical) override;
    // The Bayer applet's pixel-format setter: the format also gives the order of the colour filter.
    std::int32_t set_FG_PIXELFORMAT(std::int32_t value, bool throwOnError);

    // Bayer start phase (bayer_phase.cpp): the colour of the first output pixel, from the order of
    // the sensor's colour filter and the window read out.
    static std::int32_t bayerPhase(std::int32_t order, std::int32_t vantagePoint,
                                   const ImageGeometry& geometry);
    void applyBayerPhase(std::int32_t order, std::int32_t vantagePoint);
    // Bayer order index (0 GB, 1 BG, 2 RG, 3 GR) of a pixel-format code; -1 for a code without one.
    static std::int32_t bayerOrderOf(std::int32_t pixelFormat);

    // --- Trigger input (trigger_input.cpp).
    // Node limits that follow the partner's cached value; a refresh never fails.
    void refreshRange_FG_TRIGGERIN_DOWNSCALE();
    void refreshRange_FG_TRIGGERIN_DOWNSCALE_PHASE();
    void refreshRange_FG_SENDSOFTWARETRIGGER();
    // The queue switch of the cached queue mode, written outside the generator mode.
    void applyTriggerQueue();
    // On leaving the generator mode: the queue switch of the cached mode where the design lacks it.
    void applyTriggerQueueMissingFromDesign();

    // --- Trigger generator and pulse-form generators (trigger_pulse_form.cpp; the generator
    // actions in trigger_generator.cpp).
    // Rewrites the generator's minimum period from the cached rate (the rate setter, throwing).
    void reapplyTriggerRate();

    // --- Trigger mode, state and software trigger (trigger_mode.cpp).
    // The design writes of a change of mode or state, from the transition table.
    void applyTriggerModeTransition(std::int32_t oldMode, std::int32_t oldState, std::int32_t newMode,
                                    std::int32_t newState);
    void updateTriggerAccessModes();

    // Written by the generator restart of the trigger as values.
    static constexpr std::int32_t designValueZero = 0;
    static constexpr std::int32_t designValueOne = 1;

    // Cached SDK-parameter values of the area-scan families, one per read-write row of
    // area_parameters.h: what the setter last accepted, or the row's start value.
    ORBI_AREA_PARAMETERS(ORBI_CACHED)

    // The wait after each software trigger pulse; tests replace it to watch a burst or to let the
    // simulated hardware work between pulses.
    SoftwareTriggerPause softwareTriggerPause = preciseSoftwareTriggerPause();

    // Filled by readDesignInfo.
    std::int32_t bayerOrder = 0;
    std::int32_t triggerOutSourceCodes[triggerOutputCount] = {};
};

}  // namespace orbi::area
