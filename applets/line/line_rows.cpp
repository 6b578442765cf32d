// Dispatch rows of the parameters that only the line-scan model has, one group per family and
// handler file.
#include "applets/line/fg_zo_wrapper_impl.h"

namespace orbi::line {

namespace {

// clang-format off
const common::DispatchRow lineRows[] = {
    // Line trigger, ExSync and shaft encoder
    ORBI_ROW_RW(FG_LINETRIGGERMODE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_EXSYNCON, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_LINETRIGGERINSRC, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_LINETRIGGERINPOLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_LINETRIGGERDEBOUNCING, Double, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_LINE_DOWNSCALE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_LINE_DOWNSCALEINIT, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SHAFTENCODERON, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SHAFTENCODERMODE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SHAFTENCODERINSRC, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SHAFTENCODERLEADING, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SHAFTENCODER_COMPENSATION_ENABLE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SHAFTENCODER_COMPENSATION_COUNT, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_LINEPERIODE, Double, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_LINEEXPOSURE, Double, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_EXSYNCPOLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_LINETRIGGERDELAY, Double, FgZoWrapperImpl),

    // Image trigger, flash and software trigger
    ORBI_ROW_RW(FG_IMGTRIGGERMODE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_IMGTRIGGERON, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_FLASHON, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_IMGTRIGGER_ASYNC_HEIGHT, Int32, FgZoWrapperImpl),
    ORBI_ROW_RO(FG_IMGTRIGGER_IS_BUSY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_IMGTRIGGERINSRC, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_IMGTRIGGERINPOLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_IMGTRIGGERGATEDELAY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_IMGTRIGGERDEBOUNCING, Double, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_FLASH_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_STROBEPULSEDELAY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SENDSOFTWARETRIGGER, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SETSOFTWARETRIGGER, Int32, FgZoWrapperImpl),

    // Camera trigger, trigger outputs and digital I/O
    ORBI_ROW_RW(FG_TRIGGERCAMERA_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGERCAMERA_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_0_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_0_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_1_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_1_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_2_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_2_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_3_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_3_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_4_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_4_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_5_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_5_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_6_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_6_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_7_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_GPO_7_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_DIGIO_OUTPUT, Int32, FgZoWrapperImpl),
    ORBI_ROW_RO(FG_DIGIO_INPUT, Int32, FgZoWrapperImpl),

    // Signal analysers and custom signal events
    ORBI_ROW_RW(FG_SIGNAL_ANALYZER_0_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SIGNAL_ANALYZER_0_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RO(FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, Double, FgZoWrapperImpl),
    ORBI_ROW_RO(FG_SIGNAL_ANALYZER_0_PERIOD_MAX, Double, FgZoWrapperImpl),
    ORBI_ROW_RO(FG_SIGNAL_ANALYZER_0_PERIOD_MIN, Double, FgZoWrapperImpl),
    ORBI_ROW_RO(FG_SIGNAL_ANALYZER_0_PULSE_COUNT, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SIGNAL_ANALYZER_1_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SIGNAL_ANALYZER_1_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RO(FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, Double, FgZoWrapperImpl),
    ORBI_ROW_RO(FG_SIGNAL_ANALYZER_1_PERIOD_MAX, Double, FgZoWrapperImpl),
    ORBI_ROW_RO(FG_SIGNAL_ANALYZER_1_PERIOD_MIN, Double, FgZoWrapperImpl),
    ORBI_ROW_RO(FG_SIGNAL_ANALYZER_1_PULSE_COUNT, Int32, FgZoWrapperImpl),
    ORBI_ROW_RO(FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, Int64, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_SIGNAL_ANALYZER_CLEAR, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, Int32, FgZoWrapperImpl),
    ORBI_ROW_RW(FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, Int32, FgZoWrapperImpl),
};
// clang-format on

}  // namespace

common::TableSpan<common::DispatchRow> lineDispatchRows() {
    return common::spanOf(lineRows);
}

}  // namespace orbi::line
