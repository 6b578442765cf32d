// The values that the writable design parameters of the fixed list hold in a design just loaded,
// stated here alone: for the wrapper, and for deliverables/make_design.py, which writes them into
// each design description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "applets/common/design_catalogue.h"
#include "applets/common/table_span.h"

namespace orbi::common {

// What a design just loaded holds in a writable design parameter of the fixed list.
struct DesignStartValue {
    DesignParam param;
    double value;  // an integer form's value exactly
};

// Every design's start values other than 0; a row of a path that a design lacks is not used.
// Each literal is the text of the design description.
// clang-format off
constexpr DesignStartValue designStartValues[] = {
    {DesignParam::Device1_Process0_Buffer_0_PixelFormat, 8},
    {DesignParam::Device1_Process0_Bayer_White_GreenCoefficient, 1.0},
    {DesignParam::Device1_Process0_Bayer_White_RedCoefficient, 1.0},
    {DesignParam::Device1_Process0_Bayer_White_BlueCoefficient, 1.0},
    // The trigger: its scalers and counts at 1, its hysteresis at its widest.
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period, 42},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_Downscale, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_Hysteresis_OnLevel_Number, 2047},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_Hysteresis_OffLevel_Number, 2},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse, 1},
    {DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width, 1},
    // The line-scan designs' own paths: a window of 1024 lines, ExSync, image trigger and flash on,
    // the ExSync times in microseconds.
    {DesignParam::Device1_Process0_Trigger_Trigger_YLength, 1024},
    {DesignParam::Device1_Process0_ImageHeight_ImageHeight, 1024},
    {DesignParam::Device1_Process0_Trigger_Trigger_ExsyncEnable, 1},
    {DesignParam::Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select, 1},
    {DesignParam::Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime, 0.112},
    {DesignParam::Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period, 5},
    {DesignParam::Device1_Process0_Trigger_Trigger_LineTrgDownscaler, 1},
    {DesignParam::Device1_Process0_Trigger_Trigger_LineTrgPhase, 1},
    {DesignParam::Device1_Process0_Trigger_Trigger_LineTrgInSourceB, 1},
    {DesignParam::Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select, 2},
    {DesignParam::Device1_Process0_Trigger_Trigger_EncoderCompensation, 1},
    {DesignParam::Device1_Process0_Trigger_Trigger_ExsyncPeriod, 200},
    {DesignParam::Device1_Process0_Trigger_Trigger_ExsyncExposure, 19},
    {DesignParam::Device1_Process0_Trigger_Trigger_ImgTriggerEnable, 1},
    {DesignParam::Device1_Process0_Trigger_Trigger_FlashEnable, 1},
    {DesignParam::Device1_Process0_Trigger_Trigger_ImgTrgInSource, 2},
    {DesignParam::Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime, 0.112},
    {DesignParam::Device1_Process0_WhiteBalance_White_RedCoefficient, 1.0},
    {DesignParam::Device1_Process0_WhiteBalance_White_BlueCoefficient, 1.0},
    {DesignParam::Device1_Process0_WhiteBalance_White_GreenCoefficient, 1.0},
};
// clang-format on

// Where the line-scan designs start otherwise (their image buffer).
constexpr DesignStartValue lineScanDesignStartValues[] = {
    {DesignParam::Device1_Process0_Buffer_0_SensorWidth, 1024},
    {DesignParam::Device1_Process0_Buffer_0_SensorHeight, 1},
    {DesignParam::Device1_Process0_Buffer_0_XLength, 1024},
    {DesignParam::Device1_Process0_Buffer_0_YLength, 1024},
};

// The output-format converters' discard flags.
constexpr std::uint32_t converterDiscardStartValue = 0;

namespace design_start {

// A whole number that the form carries; any finite number for a double.
constexpr bool formHolds(DesignValueForm form, double v) {
    switch (form) {
        case DesignValueForm::UInt32:
            return v >= 0 && v <= 4294967295.0 && static_cast<double>(static_cast<std::uint32_t>(v)) == v;
        case DesignValueForm::Int32:
            return v >= -2147483648.0 && v <= 2147483647.0 &&
                   static_cast<double>(static_cast<std::int32_t>(v)) == v;
        case DesignValueForm::UInt64:
            return v >= 0 && v < 18446744073709551616.0 &&
                   static_cast<double>(static_cast<std::uint64_t>(v)) == v;
        case DesignValueForm::Int64:
            return v >= -9223372036854775808.0 && v < 9223372036854775808.0 &&
                   static_cast<double>(static_cast<std::int64_t>(v)) == v;
        case DesignValueForm::Double:
            return v >= -std::numeric_limits<double>::max() && v <= std::numeric_limits<double>::max();
        default:
            return false;
    }
}

}  // namespace design_start

// True when each row names a writable scalar parameter of the catalogue, none twice, with a value
// its form carries. A row of a read-only or array path would never reach the design.
constexpr bool startValuesFit(TableSpan<DesignStartValue> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DesignParamInfo& info = designParamInfo(rows[i].param);
        if (!info.hasSet || !design_start::formHolds(info.form, rows[i].value)) return false;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[j].param == rows[i].param) return false;
        }
    }
    return true;
}

// True when each row names a path of the design list: a deliverable's own start value of a path its
// design lacks would go unused.
constexpr bool startValuesListed(TableSpan<DesignStartValue> rows, TableSpan<DesignRange> designList) {
    for (const DesignStartValue& row : rows) {
        bool listed = false;
        for (const DesignRange& range : designList) {
            listed = listed || (row.param >= range.first && row.param <= range.last);
        }
        if (!listed) return false;
    }
    return true;
}

static_assert(startValuesFit(spanOf(designStartValues)), "a start value that reaches no design");
static_assert(startValuesFit(spanOf(lineScanDesignStartValues)), "a start value that reaches no design");

}  // namespace orbi::common
