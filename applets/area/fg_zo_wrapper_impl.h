// The wrapper of an area-scan applet library (Velmora, Tresquin, Durnast): the area-scan applet
// model on the shared core, given the tables and constants of one deliverable through its
// AreaAppletDefinition.
#pragma once

#include <cstdint>

#include "applets/area/area_tables.h"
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
    std::int32_t set_FG_TRIGGERIN_SRC(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERIN_SRC(std::int32_t* out);
    std::int32_t set_FG_TRIGGERIN_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERIN_POLARITY(std::int32_t* out);
    std::int32_t set_FG_TRIGGERIN_DEBOUNCE(double value, bool throwOnError);
    void get_FG_TRIGGERIN_DEBOUNCE(double* out);
    std::int32_t set_FG_TRIGGERIN_DOWNSCALE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERIN_DOWNSCALE(std::int32_t* out);
    std::int32_t set_FG_TRIGGERIN_DOWNSCALE_PHASE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERIN_DOWNSCALE_PHASE(std::int32_t* out);
    std::int32_t set_FG_TRIGGER_MULTIPLY_PULSES(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGER_MULTIPLY_PULSES(std::int32_t* out);
    std::int32_t set_FG_TRIGGERQUEUE_MODE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERQUEUE_MODE(std::int32_t* out);
    void get_FG_TRIGGERQUEUE_FILLLEVEL(std::int32_t* out);
    std::int32_t set_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD(std::int32_t* out);
    std::int32_t set_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD(std::int32_t* out);
    std::int32_t set_FG_TRIGGERIN_STATS_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERIN_STATS_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGERIN_STATS_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERIN_STATS_POLARITY(std::int32_t* out);
    void get_FG_TRIGGERIN_STATS_PULSECOUNT(std::int32_t* out);
    std::int32_t set_FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR(std::int32_t* out);
    void get_FG_TRIGGERIN_STATS_FREQUENCY(double* out);
    void get_FG_TRIGGERIN_STATS_MINFREQUENCY(double* out);
    void get_FG_TRIGGERIN_STATS_MAXFREQUENCY(double* out);
    std::int32_t set_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR(std::int32_t* out);
    void get_FG_GPI(std::int32_t* out);
    void get_FG_FRONT_GPI(std::int32_t* out);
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
    std::int32_t set_FG_TRIGGER_FRAMESPERSECOND(double value, bool throwOnError);
    void get_FG_TRIGGER_FRAMESPERSECOND(double* out);
    void get_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS(std::int32_t* out);
    std::int32_t set_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR(std::int32_t* out);
#define ORBI_PULSE_FORM_HANDLERS(g)                                                                       \
    std::int32_t set_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE(std::int32_t value, bool throwOnError);       \
    void get_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE(std::int32_t* out);                                   \
    std::int32_t set_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE_PHASE(std::int32_t value, bool throwOnError); \
    void get_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE_PHASE(std::int32_t* out);                             \
    std::int32_t set_FG_TRIGGER_PULSEFORMGEN##g##_DELAY(double value, bool throwOnError);                 \
    void get_FG_TRIGGER_PULSEFORMGEN##g##_DELAY(double* out);                                             \
    std::int32_t set_FG_TRIGGER_PULSEFORMGEN##g##_WIDTH(double value, bool throwOnError);                 \
    void get_FG_TRIGGER_PULSEFORMGEN##g##_WIDTH(double* out);
    ORBI_PULSE_FORM_HANDLERS(0)
    ORBI_PULSE_FORM_HANDLERS(1)
    ORBI_PULSE_FORM_HANDLERS(2)
    ORBI_PULSE_FORM_HANDLERS(3)
#undef ORBI_PULSE_FORM_HANDLERS
    // Rewrites the generator's minimum period from the cached rate (the rate setter, throwing).
    void reapplyTriggerRate();

    // --- Trigger mode, state and software trigger (trigger_mode.cpp).
    std::int32_t set_FG_AREATRIGGERMODE(std::int32_t value, bool throwOnError);
    void get_FG_AREATRIGGERMODE(std::int32_t* out);
    std::int32_t set_FG_TRIGGERSTATE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERSTATE(std::int32_t* out);
    std::int32_t set_FG_SENDSOFTWARETRIGGER(std::int32_t value, bool throwOnError);
    void get_FG_SENDSOFTWARETRIGGER(std::int32_t* out);
    void get_FG_SOFTWARETRIGGER_IS_BUSY(std::int32_t* out);
    void get_FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL(std::int32_t* out);
    // The design writes of a change of mode or state, from the transition table.
    void applyTriggerModeTransition(std::int32_t oldMode, std::int32_t oldState, std::int32_t newMode,
                                    std::int32_t newState);
    void updateTriggerAccessModes();

    // --- Trigger outputs and camera trigger (trigger_outputs.cpp).
#define ORBI_TRIGGER_OUTPUT_HANDLERS(name)                          \
    std::int32_t set_##name(std::int32_t value, bool throwOnError); \
    void get_##name(std::int32_t* out);
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO0)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO1)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO2)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO3)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO4)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO5)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO6)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO7)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_OUT_SELECT)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_0)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_1)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_2)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_3)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_4)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_5)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_6)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_7)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_FRONT_GPO_0)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_FRONT_GPO_1)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_STATS_SOURCE)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_TRIGGER_OUTPUT_EVENT_SELECT)
    ORBI_TRIGGER_OUTPUT_HANDLERS(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR)
#undef ORBI_TRIGGER_OUTPUT_HANDLERS
    void get_FG_TRIGGEROUT_STATS_PULSECOUNT(std::int32_t* out);
    void get_FG_MISSING_CAMERA_FRAME_RESPONSE(std::int32_t* out);

    // Written by the generator restart of the trigger as values.
    static constexpr std::int32_t designValueZero = 0;
    static constexpr std::int32_t designValueOne = 1;

    // Cached SDK-parameter values of the area-scan families.
    std::int32_t cached_FG_AREATRIGGERMODE = 1;
    std::int32_t cached_FG_TRIGGERSTATE = 2;
    double cached_FG_TRIGGER_FRAMESPERSECOND = 8.0;
    std::int32_t cached_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR = 1;
    double cached_FG_TRIGGERIN_DEBOUNCE = 1.0;
    std::int32_t cached_FG_TRIGGERIN_SRC = 0;
    std::int32_t cached_FG_TRIGGERIN_POLARITY = 0;
    std::int32_t cached_FG_TRIGGERIN_DOWNSCALE = 1;
    std::int32_t cached_FG_TRIGGERIN_DOWNSCALE_PHASE = 0;
    std::int32_t cached_FG_SENDSOFTWARETRIGGER = 1;
    std::int32_t cached_FG_TRIGGERIN_STATS_SOURCE = 0;
    std::int32_t cached_FG_TRIGGERIN_STATS_POLARITY = 0;
    std::int32_t cached_FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR = 1;
    std::int32_t cached_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR = 1;
    std::int32_t cached_FG_TRIGGER_MULTIPLY_PULSES = 1;
    std::int32_t cached_FG_TRIGGERQUEUE_MODE = 0;
    std::int32_t cached_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD = 2047;
    std::int32_t cached_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD = 2;
    std::int32_t cached_FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE = 1;
    std::int32_t cached_FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE = 0;
    double cached_FG_TRIGGER_PULSEFORMGEN0_DELAY = 0.0;
    double cached_FG_TRIGGER_PULSEFORMGEN0_WIDTH = 4.0;
    std::int32_t cached_FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE = 1;
    std::int32_t cached_FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE = 0;
    double cached_FG_TRIGGER_PULSEFORMGEN1_DELAY = 0.0;
    double cached_FG_TRIGGER_PULSEFORMGEN1_WIDTH = 4.0;
    std::int32_t cached_FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE = 1;
    std::int32_t cached_FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE = 0;
    double cached_FG_TRIGGER_PULSEFORMGEN2_DELAY = 0.0;
    double cached_FG_TRIGGER_PULSEFORMGEN2_WIDTH = 4.0;
    std::int32_t cached_FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE = 1;
    std::int32_t cached_FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE = 0;
    double cached_FG_TRIGGER_PULSEFORMGEN3_DELAY = 0.0;
    double cached_FG_TRIGGER_PULSEFORMGEN3_WIDTH = 4.0;
    std::int32_t cached_FG_TRIGGERCAMERA_OUT_SELECT = 0;
    std::int32_t cached_FG_TRIGGERCAMERA_GPO0 = 4;
    std::int32_t cached_FG_TRIGGERCAMERA_GPO1 = 4;
    std::int32_t cached_FG_TRIGGERCAMERA_GPO2 = 4;
    std::int32_t cached_FG_TRIGGERCAMERA_GPO3 = 4;
    std::int32_t cached_FG_TRIGGERCAMERA_GPO4 = 4;
    std::int32_t cached_FG_TRIGGERCAMERA_GPO5 = 4;
    std::int32_t cached_FG_TRIGGERCAMERA_GPO6 = 4;
    std::int32_t cached_FG_TRIGGERCAMERA_GPO7 = 4;
    std::int32_t cached_FG_TRIGGEROUT_SELECT_GPO_0 = 60;
    std::int32_t cached_FG_TRIGGEROUT_SELECT_GPO_1 = 61;
    std::int32_t cached_FG_TRIGGEROUT_SELECT_GPO_2 = 5;
    std::int32_t cached_FG_TRIGGEROUT_SELECT_GPO_3 = 5;
    std::int32_t cached_FG_TRIGGEROUT_SELECT_GPO_4 = 5;
    std::int32_t cached_FG_TRIGGEROUT_SELECT_GPO_5 = 5;
    std::int32_t cached_FG_TRIGGEROUT_SELECT_GPO_6 = 5;
    std::int32_t cached_FG_TRIGGEROUT_SELECT_GPO_7 = 5;
    std::int32_t cached_FG_TRIGGEROUT_SELECT_FRONT_GPO_0 = 60;
    std::int32_t cached_FG_TRIGGEROUT_SELECT_FRONT_GPO_1 = 61;
    std::int32_t cached_FG_TRIGGEROUT_STATS_SOURCE = 0;
    std::int32_t cached_FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR = 1;
    std::int32_t cached_FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR = 1;
    std::int32_t cached_FG_TRIGGER_OUTPUT_EVENT_SELECT = 0;

    // The wait after each software trigger pulse; tests replace it to watch a burst or to let the
    // simulated hardware work between pulses.
    SoftwareTriggerPause softwareTriggerPause = preciseSoftwareTriggerPause();

    // The queue switch the design holds (QueueEnabled as last written); off in a design just loaded.
    bool designTriggerQueueOn = false;

    // Filled by readDesignInfo.
    std::int32_t bayerOrder = 0;
    std::int32_t triggerOutSourceCodes[triggerOutputCount] = {};
};

}  // namespace orbi::area
