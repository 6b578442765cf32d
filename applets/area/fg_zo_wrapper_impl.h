// The wrapper of an area-scan applet library (Velmora, Tresquin, Durnast): the area-scan applet
// model, given the tables and constants of one deliverable through its AreaAppletDefinition.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "applets/area/area_design_catalogue.h"
#include "applets/area/area_tables.h"
#include "framework/applet_wrapper.h"
#include "framework/lazy_buffer.h"
#include "support/ini_settings.h"

// One debug source of the design: where a test image can be injected (and, for an inject
// monitor, the output watched).
struct DebugSourceRecord {
    std::int32_t kind;  // 0 "Inject", 1 "InjectMonitor"
    char name[128];
    char path[128];
};

// One input of the design's output-format selector.
struct OutputFormatInput {
    std::int32_t formatCode;
    std::int32_t bits;
    bool convert;
    // Design id of the converter's discard enable; 0 without converter or when the design lacks it.
    std::int32_t trashEnableId;
};

class FgZoWrapperImpl : public AppletWrapper {
public:
    static constexpr std::size_t stringResultSize = 655361;
    static constexpr std::size_t lutCapacity = 65536;
    static constexpr std::int32_t debugSourceCapacity = 16;
    static constexpr std::int32_t outputFormatCapacity = 16;
    static constexpr std::int32_t triggerOutputCount = 10;

    // Reads no board, SDK library or applet image; those come later in Std_entry.
    FgZoWrapperImpl(std::int32_t portCount, const orbi::area::AreaAppletDefinition& definition);
    ~FgZoWrapperImpl() override;

    // Identity and logger.
    orbi::tools::logging::Logger* logger() override;
    const char* getVendorName() override;
    const char* getAppletName() override;
    const char* getVersion() override;
    std::int32_t getLoadAppletId() override;

    // Start-up, called by Std_entry after the board initialisation, in this order.
    void initParameterRegistry() override;
    void resolveDesignParameterIds() override;

    // The dispatchers, the tree builder, the design-information reader, the start-up defaults and
    // the configuration writer and loader come with the handlers (fg_zo_wrapper_impl_seams.cpp).
    void setSdkParameter(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                         std::int32_t valueType) override;
    void getSdkParameter(std::int32_t id, void* value, std::uint32_t dmaIndex,
                         std::int32_t valueType) override;
    void buildParameterInfo() override;
    void readDesignInfo() override;
    void applyDefaultParameters() override;
    bool loadParameters(Fg_ConfigFileParser* parser) override;
    void saveParameters(Fg_ConfigFileParser* parser) override;

    // Design parameters of the fixed list, by catalogue entry. A null value throws
    // ERR_INVALID_ARGUMENT, a path the design lacks (id below 1) ERR_INTERNAL without calling the
    // SDK library, a failing SDK call its result; all only with throwOnError set.
    void setDesign(orbi::area::DesignParam param, const void* value, std::uint32_t dmaIndex,
                   std::int32_t valueType, bool throwOnError);
    void getDesign(orbi::area::DesignParam param, void* value, std::uint32_t dmaIndex, std::int32_t valueType,
                   bool throwOnError);
    // The resolved id of a design parameter (its element of designParameterIds).
    std::int32_t designParameterId(orbi::area::DesignParam param) const;
    // List index of a catalogue entry in this applet's design list, -1 when the design has none.
    std::int32_t designListIndex(orbi::area::DesignParam param) const;
    std::size_t designListSize() const { return designListSize_; }
    orbi::area::DesignParam designListEntry(std::size_t index) const { return designList_[index]; }

    // One accessor per design parameter and direction, named after its path.
#define ORBI_AREA_SET_ACCESSOR_1(path)                                                                      \
    void set_##path(const void* value, std::uint32_t dmaIndex, std::int32_t valueType, bool throwOnError) { \
        setDesign(orbi::area::DesignParam::path, value, dmaIndex, valueType, throwOnError);                 \
    }
#define ORBI_AREA_SET_ACCESSOR_0(path)
#define ORBI_AREA_GET_ACCESSOR_1(path)                                                                \
    void get_##path(void* value, std::uint32_t dmaIndex, std::int32_t valueType, bool throwOnError) { \
        getDesign(orbi::area::DesignParam::path, value, dmaIndex, valueType, throwOnError);           \
    }
#define ORBI_AREA_GET_ACCESSOR_0(path)
#define ORBI_AREA_ACCESSORS(path, hasSet, hasGet, form) \
    ORBI_AREA_SET_ACCESSOR_##hasSet(path) ORBI_AREA_GET_ACCESSOR_##hasGet(path)
    ORBI_AREA_DESIGN_PARAMETERS(ORBI_AREA_ACCESSORS)
#undef ORBI_AREA_ACCESSORS
#undef ORBI_AREA_GET_ACCESSOR_0
#undef ORBI_AREA_GET_ACCESSOR_1
#undef ORBI_AREA_SET_ACCESSOR_0
#undef ORBI_AREA_SET_ACCESSOR_1

    const orbi::area::AreaAppletDefinition& definition() const {
        return definition_;
    }
    orbi::tools::IniSettings& settings() {
        return inspectSettings;
    }
    const std::string& libraryBaseName() const {
        return moduleBaseName;
    }
    // First entry of the lookup table of a channel (0 to lutShape.channels - 1).
    std::int32_t* lutChannel(std::int32_t channel) {
        return lutTables.data() + static_cast<std::ptrdiff_t>(channel) * definition_.lutShape.entries;
    }

private:
    const orbi::area::AreaAppletDefinition& definition_;
    orbi::area::DesignParam designList_[orbi::area::maxDesignListSize];
    std::size_t designListSize_ = 0;
    std::int16_t designListIndex_[orbi::area::designParamCount];

public:
    // The wrapper's state, by the names the handlers use; they are members and reach it directly.
    std::atomic<orbi::tools::logging::Logger*> appletLogger{nullptr};
    orbi::tools::IniSettings inspectSettings{true, false};
    std::string moduleBaseName;
    orbi::memory::LazyBuffer<char, stringResultSize> stringResult;
    std::int32_t designValueZero = 0;
    std::int32_t designValueOne = 1;
    std::int32_t designParameterIds[orbi::area::maxDesignListSize] = {};

    // Cached SDK-parameter values: what the setter last accepted, or the default. A deliverable
    // that lacks a parameter leaves its member unused.
    std::int32_t cached_FG_TIMEOUT = 1000000;
    std::int32_t cached_FG_DEBUGSOURCE = 0;
    std::int32_t cached_FG_DEBUGINENABLE = 0;
    std::string cached_FG_DEBUGFILE;
    std::int32_t cached_FG_DEBUGINSERT = 1;
    std::uint64_t cached_FG_DEBUGWRITEPIXEL = 0;
    std::int32_t cached_FG_DEBUGWRITEFLAG = 0;
    std::int32_t cached_FG_DEBUGOUTENABLE = 0;
    std::string cached_FG_DEBUGSAVECONFIG;
    std::int32_t cached_FG_PIXELFORMAT = 0;  // per deliverable
    std::int32_t cached_FG_CXP_TRIGGER_PACKET_MODE = 0;
    std::int32_t cached_FG_VANTAGEPOINT = 0;
    std::int32_t cached_FG_SENSORWIDTH = 1024;
    std::int32_t cached_FG_SENSORHEIGHT = 1024;
    std::int32_t cached_FG_WIDTH = 1024;
    std::int32_t cached_FG_HEIGHT = 1024;
    std::int32_t cached_FG_XOFFSET = 0;
    std::int32_t cached_FG_YOFFSET = 0;
    std::int32_t cached_FG_FORMAT = 0;  // per deliverable
    std::int32_t cached_FG_BITALIGNMENT = 1;
    std::int32_t cached_FG_CUSTOM_BIT_SHIFT_RIGHT = 0;
    std::int32_t cached_FG_CAMERASIMULATOR_ENABLE = 0;
    std::int32_t cached_FG_CAMERASIMULATOR_WIDTH = 1024;
    std::int32_t cached_FG_CAMERASIMULATOR_LINE_GAP = 0;
    std::int32_t cached_FG_CAMERASIMULATOR_HEIGHT = 1024;
    std::int32_t cached_FG_CAMERASIMULATOR_FRAME_GAP = 0;
    std::int32_t cached_FG_CAMERASIMULATOR_PATTERN = 3;
    std::int32_t cached_FG_CAMERASIMULATOR_PATTERN_OFFSET = 0;
    std::int32_t cached_FG_CAMERASIMULATOR_ROLL = 1;
    std::int32_t cached_FG_CAMERASIMULATOR_SELECT_MODE = 2;
    double cached_FG_CAMERASIMULATOR_PIXEL_FREQUENCY = 40.0;
    double cached_FG_CAMERASIMULATOR_LINERATE = 10240.0;
    double cached_FG_CAMERASIMULATOR_FRAMERATE = 10.0;
    std::int32_t cached_FG_CAMERASIMULATOR_TRIGGER_MODE = 0;
    std::int32_t cached_FG_IMG_SELECT_PERIOD = 1;
    std::int32_t cached_FG_IMG_SELECT = 0;
    std::int32_t cached_FG_LUT_ENABLE = 0;
    std::int32_t cached_FG_LUT_TYPE = 3;
    // Channel tables one after the other (see lutChannel); the grey design has one larger table.
    orbi::memory::LazyBuffer<std::int32_t, lutCapacity> lutTables;
    std::string cached_FG_LUT_CUSTOM_FILE;
    std::string cached_FG_LUT_SAVE_FILE;
    double cached_FG_PROCESSING_OFFSET = 0.0;
    double cached_FG_PROCESSING_GAIN = 1.0;
    double cached_FG_PROCESSING_GAMMA = 1.0;
    std::int32_t cached_FG_PROCESSING_INVERT = 0;
    double cached_FG_SCALINGFACTOR_GREEN = 1.0;
    double cached_FG_SCALINGFACTOR_RED = 1.0;
    double cached_FG_SCALINGFACTOR_BLUE = 1.0;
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

    // Filled by readDesignInfo; zero until then.
    std::int32_t debugSourceCount = 0;
    DebugSourceRecord debugSources[debugSourceCapacity] = {};
    std::int32_t outputFormatInputCount = 0;
    std::int32_t outputFormatMaxBits = 0;
    OutputFormatInput outputFormatInputs[outputFormatCapacity] = {};
    std::int32_t appliedSimulatorWidth = 0;
    std::int32_t appliedSimulatorLineGap = 0;
    std::int32_t appliedSimulatorHeight = 0;
    std::int32_t appliedSimulatorFrameGap = 0;
    double simulatorMaxPixelRate = 0.0;
    double lastSimulatorFrameRate = 0.0;
    std::int32_t bayerOrder = 0;
    std::int32_t triggerOutSourceCodes[triggerOutputCount] = {};
};
