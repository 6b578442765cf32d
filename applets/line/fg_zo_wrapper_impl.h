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

    // The handlers of the line-scan model's own parameters, one set per row of line_parameters.h.
    // Each family defines its own in its file (line_trigger.cpp, image_trigger.cpp,
    // signal_routing.cpp).
    ORBI_LINE_PARAMETERS(ORBI_HANDLERS)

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

    // --- Signal routing, digital I/O, signal analysers and custom signal events (signal_routing.cpp).
    // The design's select value and invert flag of a signal code; ERR_INTERNAL for a code without one.
    static void triggerSourceToSelectValue(std::int32_t* select, std::int32_t* invert, std::int32_t source,
                                           std::int32_t polarity);

    // Cached SDK-parameter values of the line-scan families, one per read-write row of
    // line_parameters.h: what the setter last accepted, or the row's start value.
    ORBI_LINE_PARAMETERS(ORBI_CACHED)

    // Source and polarity of the outputs, analysers and custom signal events as last written to the
    // design with success, at first the start values; the setters keep the requested value in the
    // cached member.
    std::int32_t applied_FG_TRIGGEROUT_GPO_0_SOURCE = cached_FG_TRIGGEROUT_GPO_0_SOURCE;
    std::int32_t applied_FG_TRIGGEROUT_GPO_0_POLARITY = cached_FG_TRIGGEROUT_GPO_0_POLARITY;
    std::int32_t applied_FG_TRIGGEROUT_GPO_1_SOURCE = cached_FG_TRIGGEROUT_GPO_1_SOURCE;
    std::int32_t applied_FG_TRIGGEROUT_GPO_1_POLARITY = cached_FG_TRIGGEROUT_GPO_1_POLARITY;
    std::int32_t applied_FG_TRIGGEROUT_GPO_2_SOURCE = cached_FG_TRIGGEROUT_GPO_2_SOURCE;
    std::int32_t applied_FG_TRIGGEROUT_GPO_2_POLARITY = cached_FG_TRIGGEROUT_GPO_2_POLARITY;
    std::int32_t applied_FG_TRIGGEROUT_GPO_3_SOURCE = cached_FG_TRIGGEROUT_GPO_3_SOURCE;
    std::int32_t applied_FG_TRIGGEROUT_GPO_3_POLARITY = cached_FG_TRIGGEROUT_GPO_3_POLARITY;
    std::int32_t applied_FG_TRIGGEROUT_GPO_4_SOURCE = cached_FG_TRIGGEROUT_GPO_4_SOURCE;
    std::int32_t applied_FG_TRIGGEROUT_GPO_4_POLARITY = cached_FG_TRIGGEROUT_GPO_4_POLARITY;
    std::int32_t applied_FG_TRIGGEROUT_GPO_5_SOURCE = cached_FG_TRIGGEROUT_GPO_5_SOURCE;
    std::int32_t applied_FG_TRIGGEROUT_GPO_5_POLARITY = cached_FG_TRIGGEROUT_GPO_5_POLARITY;
    std::int32_t applied_FG_TRIGGEROUT_GPO_6_SOURCE = cached_FG_TRIGGEROUT_GPO_6_SOURCE;
    std::int32_t applied_FG_TRIGGEROUT_GPO_6_POLARITY = cached_FG_TRIGGEROUT_GPO_6_POLARITY;
    std::int32_t applied_FG_TRIGGEROUT_GPO_7_SOURCE = cached_FG_TRIGGEROUT_GPO_7_SOURCE;
    std::int32_t applied_FG_TRIGGEROUT_GPO_7_POLARITY = cached_FG_TRIGGEROUT_GPO_7_POLARITY;
    std::int32_t applied_FG_TRIGGEROUT_FRONT_GPO_0_SOURCE = cached_FG_TRIGGEROUT_FRONT_GPO_0_SOURCE;
    std::int32_t applied_FG_TRIGGEROUT_FRONT_GPO_0_POLARITY = cached_FG_TRIGGEROUT_FRONT_GPO_0_POLARITY;
    std::int32_t applied_FG_TRIGGEROUT_FRONT_GPO_1_SOURCE = cached_FG_TRIGGEROUT_FRONT_GPO_1_SOURCE;
    std::int32_t applied_FG_TRIGGEROUT_FRONT_GPO_1_POLARITY = cached_FG_TRIGGEROUT_FRONT_GPO_1_POLARITY;
    std::int32_t applied_FG_SIGNAL_ANALYZER_0_SOURCE = cached_FG_SIGNAL_ANALYZER_0_SOURCE;
    std::int32_t applied_FG_SIGNAL_ANALYZER_0_POLARITY = cached_FG_SIGNAL_ANALYZER_0_POLARITY;
    std::int32_t applied_FG_SIGNAL_ANALYZER_1_SOURCE = cached_FG_SIGNAL_ANALYZER_1_SOURCE;
    std::int32_t applied_FG_SIGNAL_ANALYZER_1_POLARITY = cached_FG_SIGNAL_ANALYZER_1_POLARITY;
    std::int32_t applied_FG_CUSTOM_SIGNAL_EVENT_0_SOURCE = cached_FG_CUSTOM_SIGNAL_EVENT_0_SOURCE;
    std::int32_t applied_FG_CUSTOM_SIGNAL_EVENT_0_POLARITY = cached_FG_CUSTOM_SIGNAL_EVENT_0_POLARITY;
    std::int32_t applied_FG_CUSTOM_SIGNAL_EVENT_1_SOURCE = cached_FG_CUSTOM_SIGNAL_EVENT_1_SOURCE;
    std::int32_t applied_FG_CUSTOM_SIGNAL_EVENT_1_POLARITY = cached_FG_CUSTOM_SIGNAL_EVENT_1_POLARITY;
};

}  // namespace orbi::line
