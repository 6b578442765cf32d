// The wrapper of a line-scan applet library (Ombrelt, Kivvel): the line-scan applet model on the
// shared core, given the tables and constants of one deliverable through its LineAppletDefinition.
#pragma once

#include <cstdint>

#include "applets/common/model_core.h"
#include "applets/line/line_tables.h"

namespace orbi::line {

// The rows of the parameters that only the line-scan model has (line_rows.cpp).
common::TableSpan<common::DispatchRow> lineDispatchRows();

class FgZoWrapperImpl : public common::ModelCore<LineAppletDefinition> {
public:
    // Reads no board, SDK library or applet image; those come later in Std_entry.
    FgZoWrapperImpl(std::int32_t portCount, const LineAppletDefinition& definition);

    // Start-up, called by Std_entry after the board initialisation, in this order.
    void initParameterRegistry() override;
    void buildParameterInfo() override;
    void readDesignInfo() override;

    std::int32_t numberOfProcesses() override;

    // --- Image geometry and pixel format (line_geometry.cpp).
    // Heights and vertical offsets count lines up to this many.
    static constexpr std::uint32_t maxLines = 0x7fffff;
    bool acceptsEnumValue(common::SdkParameterId id, std::int32_t value) const override;
    // The buffer geometry; the vertical offset goes to the image trigger's window instead.
    void applyImageGeometry(const ImageGeometry& geometry, std::int32_t previous) override;
    VerticalWindowCap verticalWindowCap() const override;
    void applyGeometryFollowers(const ImageGeometry& geometry, bool vertical) override;
    // The image trigger's window and the image height for an image trigger mode.
    void applyImageTriggerHeight(std::uint32_t yOffset, std::uint32_t height, std::int32_t mode);

    // --- Line trigger and ExSync (line_trigger.cpp).
    std::int32_t set_FG_LINETRIGGERMODE(std::int32_t value, bool throwOnError);
    void get_FG_LINETRIGGERMODE(std::int32_t* out);
    std::int32_t set_FG_LINEPERIODE(double value, bool throwOnError);
    void get_FG_LINEPERIODE(double* out);
    std::int32_t set_FG_LINEEXPOSURE(double value, bool throwOnError);
    void get_FG_LINEEXPOSURE(double* out);
    std::int32_t set_FG_LINETRIGGERDELAY(double value, bool throwOnError);
    void get_FG_LINETRIGGERDELAY(double* out);
    std::int32_t set_FG_EXSYNCON(std::int32_t value, bool throwOnError);
    void get_FG_EXSYNCON(std::int32_t* out);
    std::int32_t set_FG_EXSYNCPOLARITY(std::int32_t value, bool throwOnError);
    void get_FG_EXSYNCPOLARITY(std::int32_t* out);
    std::int32_t set_FG_LINETRIGGERINSRC(std::int32_t value, bool throwOnError);
    void get_FG_LINETRIGGERINSRC(std::int32_t* out);
    std::int32_t set_FG_LINETRIGGERINPOLARITY(std::int32_t value, bool throwOnError);
    void get_FG_LINETRIGGERINPOLARITY(std::int32_t* out);
    std::int32_t set_FG_LINETRIGGERDEBOUNCING(double value, bool throwOnError);
    void get_FG_LINETRIGGERDEBOUNCING(double* out);
    std::int32_t set_FG_LINE_DOWNSCALE(std::int32_t value, bool throwOnError);
    void get_FG_LINE_DOWNSCALE(std::int32_t* out);
    std::int32_t set_FG_LINE_DOWNSCALEINIT(std::int32_t value, bool throwOnError);
    void get_FG_LINE_DOWNSCALEINIT(std::int32_t* out);
    void refreshRange_FG_LINEEXPOSURE();
    void refreshRange_FG_LINETRIGGERDELAY();
    // The setter of an output's polarity, written as the design's active-low flag.
    std::int32_t setOutputPolarity(std::int32_t& cached, std::int32_t value, DesignParam param,
                                   bool throwOnError);
    // A trigger input: the sources it takes, its source switch with the value for an input and for
    // the software source, and the parameter that selects the input.
    struct InputSource {
        const EnumTable& sources;
        DesignParam source;
        std::uint32_t fromInput;
        std::uint32_t fromSoftware;
        DesignParam select;
    };
    // The setter of a trigger input's source: the switch is written, then the input.
    std::int32_t setInputSource(std::int32_t& cached, std::int32_t value, const InputSource& input,
                                bool throwOnError);

    // --- Shaft encoder and image trigger (image_trigger.cpp).
    std::int32_t set_FG_SHAFTENCODERON(std::int32_t value, bool throwOnError);
    void get_FG_SHAFTENCODERON(std::int32_t* out);
    std::int32_t set_FG_SHAFTENCODERMODE(std::int32_t value, bool throwOnError);
    void get_FG_SHAFTENCODERMODE(std::int32_t* out);
    std::int32_t set_FG_SHAFTENCODERINSRC(std::int32_t value, bool throwOnError);
    void get_FG_SHAFTENCODERINSRC(std::int32_t* out);
    std::int32_t set_FG_SHAFTENCODERLEADING(std::int32_t value, bool throwOnError);
    void get_FG_SHAFTENCODERLEADING(std::int32_t* out);
    std::int32_t set_FG_SHAFTENCODER_COMPENSATION_ENABLE(std::int32_t value, bool throwOnError);
    void get_FG_SHAFTENCODER_COMPENSATION_ENABLE(std::int32_t* out);
    std::int32_t set_FG_SHAFTENCODER_COMPENSATION_COUNT(std::int32_t value, bool throwOnError);
    void get_FG_SHAFTENCODER_COMPENSATION_COUNT(std::int32_t* out);
    std::int32_t set_FG_IMGTRIGGERMODE(std::int32_t value, bool throwOnError);
    void get_FG_IMGTRIGGERMODE(std::int32_t* out);
    std::int32_t set_FG_IMGTRIGGERON(std::int32_t value, bool throwOnError);
    void get_FG_IMGTRIGGERON(std::int32_t* out);
    std::int32_t set_FG_IMGTRIGGERINSRC(std::int32_t value, bool throwOnError);
    void get_FG_IMGTRIGGERINSRC(std::int32_t* out);
    std::int32_t set_FG_IMGTRIGGERINPOLARITY(std::int32_t value, bool throwOnError);
    void get_FG_IMGTRIGGERINPOLARITY(std::int32_t* out);
    std::int32_t set_FG_IMGTRIGGERGATEDELAY(std::int32_t value, bool throwOnError);
    void get_FG_IMGTRIGGERGATEDELAY(std::int32_t* out);
    std::int32_t set_FG_IMGTRIGGERDEBOUNCING(double value, bool throwOnError);
    void get_FG_IMGTRIGGERDEBOUNCING(double* out);
    std::int32_t set_FG_IMGTRIGGER_ASYNC_HEIGHT(std::int32_t value, bool throwOnError);
    void get_FG_IMGTRIGGER_ASYNC_HEIGHT(std::int32_t* out);
    void get_FG_IMGTRIGGER_IS_BUSY(std::int32_t* out);
    std::int32_t set_FG_FLASHON(std::int32_t value, bool throwOnError);
    void get_FG_FLASHON(std::int32_t* out);
    std::int32_t set_FG_FLASH_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_FLASH_POLARITY(std::int32_t* out);
    std::int32_t set_FG_STROBEPULSEDELAY(std::int32_t value, bool throwOnError);
    void get_FG_STROBEPULSEDELAY(std::int32_t* out);
    std::int32_t set_FG_SENDSOFTWARETRIGGER(std::int32_t value, bool throwOnError);
    void get_FG_SENDSOFTWARETRIGGER(std::int32_t* out);
    std::int32_t set_FG_SETSOFTWARETRIGGER(std::int32_t value, bool throwOnError);
    void get_FG_SETSOFTWARETRIGGER(std::int32_t* out);

    // --- Signal routing, digital I/O, signal analysers and custom signal events (signal_routing.cpp).
    // The design's select value and invert flag of a signal code; ERR_INTERNAL for a code without one.
    static void triggerSourceToSelectValue(std::int32_t* select, std::int32_t* invert, std::int32_t source,
                                           std::int32_t polarity);
    std::int32_t set_FG_TRIGGERCAMERA_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERCAMERA_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGERCAMERA_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGERCAMERA_POLARITY(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_0_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_0_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_0_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_0_POLARITY(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_1_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_1_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_1_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_1_POLARITY(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_2_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_2_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_2_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_2_POLARITY(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_3_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_3_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_3_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_3_POLARITY(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_4_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_4_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_4_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_4_POLARITY(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_5_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_5_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_5_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_5_POLARITY(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_6_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_6_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_6_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_6_POLARITY(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_7_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_7_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_GPO_7_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_GPO_7_POLARITY(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_FRONT_GPO_0_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_FRONT_GPO_0_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_FRONT_GPO_0_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_FRONT_GPO_0_POLARITY(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_FRONT_GPO_1_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_FRONT_GPO_1_SOURCE(std::int32_t* out);
    std::int32_t set_FG_TRIGGEROUT_FRONT_GPO_1_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_TRIGGEROUT_FRONT_GPO_1_POLARITY(std::int32_t* out);
    std::int32_t set_FG_SIGNAL_ANALYZER_0_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_SIGNAL_ANALYZER_0_SOURCE(std::int32_t* out);
    std::int32_t set_FG_SIGNAL_ANALYZER_0_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_SIGNAL_ANALYZER_0_POLARITY(std::int32_t* out);
    std::int32_t set_FG_SIGNAL_ANALYZER_1_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_SIGNAL_ANALYZER_1_SOURCE(std::int32_t* out);
    std::int32_t set_FG_SIGNAL_ANALYZER_1_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_SIGNAL_ANALYZER_1_POLARITY(std::int32_t* out);
    std::int32_t set_FG_CUSTOM_SIGNAL_EVENT_0_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_CUSTOM_SIGNAL_EVENT_0_SOURCE(std::int32_t* out);
    std::int32_t set_FG_CUSTOM_SIGNAL_EVENT_0_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_CUSTOM_SIGNAL_EVENT_0_POLARITY(std::int32_t* out);
    std::int32_t set_FG_CUSTOM_SIGNAL_EVENT_1_SOURCE(std::int32_t value, bool throwOnError);
    void get_FG_CUSTOM_SIGNAL_EVENT_1_SOURCE(std::int32_t* out);
    std::int32_t set_FG_CUSTOM_SIGNAL_EVENT_1_POLARITY(std::int32_t value, bool throwOnError);
    void get_FG_CUSTOM_SIGNAL_EVENT_1_POLARITY(std::int32_t* out);
    std::int32_t set_FG_DIGIO_OUTPUT(std::int32_t value, bool throwOnError);
    void get_FG_DIGIO_OUTPUT(std::int32_t* out);
    void get_FG_DIGIO_INPUT(std::int32_t* out);
    void get_FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT(double* out);
    void get_FG_SIGNAL_ANALYZER_0_PERIOD_MAX(double* out);
    void get_FG_SIGNAL_ANALYZER_0_PERIOD_MIN(double* out);
    void get_FG_SIGNAL_ANALYZER_0_PULSE_COUNT(std::int32_t* out);
    void get_FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT(double* out);
    void get_FG_SIGNAL_ANALYZER_1_PERIOD_MAX(double* out);
    void get_FG_SIGNAL_ANALYZER_1_PERIOD_MIN(double* out);
    void get_FG_SIGNAL_ANALYZER_1_PULSE_COUNT(std::int32_t* out);
    void get_FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE(std::int64_t* out);
    std::int32_t set_FG_SIGNAL_ANALYZER_CLEAR(std::int32_t value, bool throwOnError);
    void get_FG_SIGNAL_ANALYZER_CLEAR(std::int32_t* out);

    // Cached SDK-parameter values of the line-scan families: what the setter last accepted, or the
    // start value.
    std::int32_t cached_FG_LINETRIGGERMODE = 1;
    std::int32_t cached_FG_EXSYNCON = 1;
    std::int32_t cached_FG_LINETRIGGERINSRC = 1;
    std::int32_t cached_FG_LINETRIGGERINPOLARITY = 0;
    double cached_FG_LINETRIGGERDEBOUNCING = 0.112;
    std::int32_t cached_FG_LINE_DOWNSCALE = 1;
    std::int32_t cached_FG_LINE_DOWNSCALEINIT = 1;
    std::int32_t cached_FG_SHAFTENCODERON = 0;
    std::int32_t cached_FG_SHAFTENCODERMODE = 1;
    std::int32_t cached_FG_SHAFTENCODERINSRC = 2;
    std::int32_t cached_FG_SHAFTENCODERLEADING = 0;
    std::int32_t cached_FG_SHAFTENCODER_COMPENSATION_ENABLE = 1;
    std::int32_t cached_FG_SHAFTENCODER_COMPENSATION_COUNT = 0;
    double cached_FG_LINEPERIODE = 200.0;
    double cached_FG_LINEEXPOSURE = 19.0;
    std::int32_t cached_FG_EXSYNCPOLARITY = 1;
    double cached_FG_LINETRIGGERDELAY = 0.0;
    std::int32_t cached_FG_IMGTRIGGERMODE = 0;
    std::int32_t cached_FG_IMGTRIGGERON = 1;
    std::int32_t cached_FG_FLASHON = 1;
    std::int32_t cached_FG_IMGTRIGGER_ASYNC_HEIGHT = 1024;
    std::int32_t cached_FG_IMGTRIGGERINSRC = 0;
    std::int32_t cached_FG_IMGTRIGGERINPOLARITY = 0;
    std::int32_t cached_FG_IMGTRIGGERGATEDELAY = 0;
    double cached_FG_IMGTRIGGERDEBOUNCING = 0.112;
    std::int32_t cached_FG_FLASH_POLARITY = 1;
    std::int32_t cached_FG_STROBEPULSEDELAY = 0;
    std::int32_t cached_FG_SENDSOFTWARETRIGGER = 1;
    std::int32_t cached_FG_SETSOFTWARETRIGGER = 0;
    std::int32_t cached_FG_TRIGGERCAMERA_SOURCE = 2000;
    std::int32_t cached_FG_TRIGGERCAMERA_POLARITY = 1;
    std::int32_t cached_FG_TRIGGEROUT_GPO_0_SOURCE = 2002;
    std::int32_t cached_FG_TRIGGEROUT_GPO_0_POLARITY = 1;
    std::int32_t cached_FG_TRIGGEROUT_GPO_1_SOURCE = 2001;
    std::int32_t cached_FG_TRIGGEROUT_GPO_1_POLARITY = 1;
    std::int32_t cached_FG_TRIGGEROUT_GPO_2_SOURCE = 2000;
    std::int32_t cached_FG_TRIGGEROUT_GPO_2_POLARITY = 1;
    std::int32_t cached_FG_TRIGGEROUT_GPO_3_SOURCE = 5;
    std::int32_t cached_FG_TRIGGEROUT_GPO_3_POLARITY = 1;
    std::int32_t cached_FG_TRIGGEROUT_GPO_4_SOURCE = 5;
    std::int32_t cached_FG_TRIGGEROUT_GPO_4_POLARITY = 1;
    std::int32_t cached_FG_TRIGGEROUT_GPO_5_SOURCE = 5;
    std::int32_t cached_FG_TRIGGEROUT_GPO_5_POLARITY = 1;
    std::int32_t cached_FG_TRIGGEROUT_GPO_6_SOURCE = 5;
    std::int32_t cached_FG_TRIGGEROUT_GPO_6_POLARITY = 1;
    std::int32_t cached_FG_TRIGGEROUT_GPO_7_SOURCE = 5;
    std::int32_t cached_FG_TRIGGEROUT_GPO_7_POLARITY = 1;
    std::int32_t cached_FG_TRIGGEROUT_FRONT_GPO_0_SOURCE = 2002;
    std::int32_t cached_FG_TRIGGEROUT_FRONT_GPO_0_POLARITY = 1;
    std::int32_t cached_FG_TRIGGEROUT_FRONT_GPO_1_SOURCE = 2001;
    std::int32_t cached_FG_TRIGGEROUT_FRONT_GPO_1_POLARITY = 1;
    std::int32_t cached_FG_DIGIO_OUTPUT = 3;
    std::int32_t cached_FG_SIGNAL_ANALYZER_0_SOURCE = 2000;
    std::int32_t cached_FG_SIGNAL_ANALYZER_0_POLARITY = 1;
    std::int32_t cached_FG_SIGNAL_ANALYZER_1_SOURCE = 2100;
    std::int32_t cached_FG_SIGNAL_ANALYZER_1_POLARITY = 1;
    std::int32_t cached_FG_SIGNAL_ANALYZER_CLEAR = 1;
    std::int32_t cached_FG_CUSTOM_SIGNAL_EVENT_0_SOURCE = 2000;
    std::int32_t cached_FG_CUSTOM_SIGNAL_EVENT_0_POLARITY = 1;
    std::int32_t cached_FG_CUSTOM_SIGNAL_EVENT_1_SOURCE = 2002;
    std::int32_t cached_FG_CUSTOM_SIGNAL_EVENT_1_POLARITY = 1;

    // Source and polarity of the outputs, analysers and custom signal events as last written to the
    // design with success; the setters keep the requested value in the cached member.
    std::int32_t applied_FG_TRIGGEROUT_GPO_0_SOURCE = 2002;
    std::int32_t applied_FG_TRIGGEROUT_GPO_0_POLARITY = 1;
    std::int32_t applied_FG_TRIGGEROUT_GPO_1_SOURCE = 2001;
    std::int32_t applied_FG_TRIGGEROUT_GPO_1_POLARITY = 1;
    std::int32_t applied_FG_TRIGGEROUT_GPO_2_SOURCE = 2000;
    std::int32_t applied_FG_TRIGGEROUT_GPO_2_POLARITY = 1;
    std::int32_t applied_FG_TRIGGEROUT_GPO_3_SOURCE = 5;
    std::int32_t applied_FG_TRIGGEROUT_GPO_3_POLARITY = 1;
    std::int32_t applied_FG_TRIGGEROUT_GPO_4_SOURCE = 5;
    std::int32_t applied_FG_TRIGGEROUT_GPO_4_POLARITY = 1;
    std::int32_t applied_FG_TRIGGEROUT_GPO_5_SOURCE = 5;
    std::int32_t applied_FG_TRIGGEROUT_GPO_5_POLARITY = 1;
    std::int32_t applied_FG_TRIGGEROUT_GPO_6_SOURCE = 5;
    std::int32_t applied_FG_TRIGGEROUT_GPO_6_POLARITY = 1;
    std::int32_t applied_FG_TRIGGEROUT_GPO_7_SOURCE = 5;
    std::int32_t applied_FG_TRIGGEROUT_GPO_7_POLARITY = 1;
    std::int32_t applied_FG_TRIGGEROUT_FRONT_GPO_0_SOURCE = 2002;
    std::int32_t applied_FG_TRIGGEROUT_FRONT_GPO_0_POLARITY = 1;
    std::int32_t applied_FG_TRIGGEROUT_FRONT_GPO_1_SOURCE = 2001;
    std::int32_t applied_FG_TRIGGEROUT_FRONT_GPO_1_POLARITY = 1;
    std::int32_t applied_FG_SIGNAL_ANALYZER_0_SOURCE = 2000;
    std::int32_t applied_FG_SIGNAL_ANALYZER_0_POLARITY = 1;
    std::int32_t applied_FG_SIGNAL_ANALYZER_1_SOURCE = 2100;
    std::int32_t applied_FG_SIGNAL_ANALYZER_1_POLARITY = 1;
    std::int32_t applied_FG_CUSTOM_SIGNAL_EVENT_0_SOURCE = 2000;
    std::int32_t applied_FG_CUSTOM_SIGNAL_EVENT_0_POLARITY = 1;
    std::int32_t applied_FG_CUSTOM_SIGNAL_EVENT_1_SOURCE = 2002;
    std::int32_t applied_FG_CUSTOM_SIGNAL_EVENT_1_POLARITY = 1;
};

}  // namespace orbi::line
