// The model-neutral core of every applet wrapper: the design binding (fixed design paths, their
// ids and accessors), the handlers and cached values of the SDK-parameter families that the
// area-scan and line-scan models share, the state that a family keeps for itself (each in its own
// class, owned here), and the get and set dispatchers that route a typed call to a handler through
// the dispatch rows. Each applet model derives its FgZoWrapperImpl from it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "applets/common/applet_names.h"
#include "applets/common/applet_tables.h"
#include "applets/common/camera_simulator.h"
#include "applets/common/debug_sources.h"
#include "applets/common/design_catalogue.h"
#include "applets/common/design_port.h"
#include "applets/common/design_start_values.h"
#include "applets/common/dispatch_row.h"
#include "applets/common/image_path.h"
#include "applets/common/lut_profile.h"
#include "applets/common/lut_store.h"
#include "applets/common/output_format_inputs.h"
#include "applets/common/sdk_parameter_row.h"
#include "applets/common/table_span.h"
#include "framework/applet_wrapper.h"
#include "framework/lazy_buffer.h"
#include "support/ini_settings.h"

// Element records of the per-port board-status parameters; port 0 is the only port.
struct PortValue {
    double value;
    std::uint32_t port;
};
struct PortState {
    std::int32_t value;
    std::uint32_t port;
};

ORBI_SHARED_PARAMETERS(ORBI_ROW_FORM)

namespace orbi::common {

// What the core needs of a deliverable, whichever model it has.
struct CoreProfile {
    // The applet name, and the names that follow from it (namedProfile).
    const char* appletName;
    const char* loggerName;
    const char* hapFileName;
    // The fixed design paths in list order, as ranges of the catalogue.
    TableSpan<DesignRange> designRanges;
    // The design's start values, table by table; a later table's row takes precedence over an
    // earlier one's for the same parameter.
    TableSpan<TableSpan<DesignStartValue>> designStarts;
    // The SDK parameter list in registry order, as groups of rows.
    TableSpan<TableSpan<SdkParameterRow>> sdkParameters;
    // Dispatch rows of this deliverable alone; they take precedence over the model's and the
    // shared rows of the same id.
    TableSpan<DispatchRow> ownRows;
    LutShape lutShape;
    std::int32_t pixelDepth;          // FG_PIXELDEPTH
    std::int32_t defaultPixelFormat;  // cached FG_PIXELFORMAT before the defaults
    std::int32_t defaultFormat;       // cached FG_FORMAT before the defaults
};

// A profile that carries the names following from the applet's name; the deliverable fills in the
// rest.
template <std::size_t N>
constexpr CoreProfile namedProfile(const AppletNames<N>& names) {
    CoreProfile profile{};
    profile.appletName = names.applet;
    profile.loggerName = names.logger;
    profile.hapFileName = names.hapFile;
    return profile;
}

// Dispatch rows by id for one deliverable: its registry's ids (and FG_PARAM_DESCR), each with the
// first row of that id among the deliverable's, the model's and the shared rows.
class DispatchTable {
public:
    DispatchTable(const CoreProfile& profile, TableSpan<DispatchRow> modelRows);
    // Null for an id the applet does not have.
    const DispatchRow* find(std::int32_t id) const;
    const std::vector<std::pair<std::int32_t, const DispatchRow*>>& rows() const { return rows_; }
    // Registry ids for which no row exists; empty in a complete model.
    const std::vector<std::int32_t>& unrouted() const { return unrouted_; }

private:
    std::vector<std::pair<std::int32_t, const DispatchRow*>> rows_;
    std::vector<std::int32_t> unrouted_;
};

// The deliverable's start-up defaults and configuration-file lists (config_engine.h).
struct ConfigLists;

// The rows of the families that both models have (shared_rows.cpp).
TableSpan<DispatchRow> sharedDispatchRows();

class AppletCore : public AppletWrapper, public DesignPort {
public:
    static constexpr std::size_t stringResultSize = 655361;

    // Reads no board, SDK library or applet image; those come later in Std_entry.
    AppletCore(std::int32_t portCount, const CoreProfile& profile, const ImagePathConstants& imagePath);
    ~AppletCore() override;

    orbi::tools::logging::Logger* logger() override;
    const char* getAppletName() override;
    // The identity every deliverable of both models shares.
    const char* getVendorName() override;
    const char* getVersion() override;
    std::int32_t getLoadAppletId() override;

    void resolveDesignParameterIds() override;

    // The dispatchers: the caller holds the parameter lock and has refused a null value.
    void getSdkParameter(std::int32_t id, void* value, std::uint32_t dmaIndex,
                         std::int32_t valueType) override;
    void setSdkParameter(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                         std::int32_t valueType) override;
    // The model's dispatch table, built once per process.
    virtual const DispatchTable& dispatchTable() const = 0;
    // The answer to FG_NR_OF_PROCESSES (Info's number of processes).
    virtual std::int32_t numberOfProcesses() = 0;

    // The start-up defaults and the configuration writer and loader, run by the configuration
    // engine over the deliverable's lists (config_operations.cpp).
    virtual const ConfigLists& configLists() const = 0;
    void applyDefaultParameters() override;
    bool loadParameters(Fg_ConfigFileParser* parser) override;
    void saveParameters(Fg_ConfigFileParser* parser) override;

    // Design parameters of the fixed list, by catalogue entry. A null value throws
    // ERR_INVALID_ARGUMENT, a path the design lacks (id below 1) ERR_INTERNAL without calling the
    // SDK library, a failing SDK call its result; all only with throwOnError set.
    void setDesign(DesignParam param, const void* value, std::uint32_t dmaIndex, std::int32_t valueType,
                   bool throwOnError);
    void getDesign(DesignParam param, void* value, std::uint32_t dmaIndex, std::int32_t valueType,
                   bool throwOnError);
    // The resolved id of a design parameter (its element of designParameterIds).
    std::int32_t designParameterId(DesignParam param) const;
    // List index of a catalogue entry in this applet's design list, -1 when the design has none.
    std::int32_t designListIndex(DesignParam param) const;
    std::size_t designListSize() const { return designListSize_; }
    DesignParam designListEntry(std::size_t index) const { return designList_[index]; }

    // One accessor per design parameter and direction, named after its path.
#define ORBI_SET_ACCESSOR_1(path)                                                                           \
    void set_##path(const void* value, std::uint32_t dmaIndex, std::int32_t valueType, bool throwOnError) { \
        setDesign(DesignParam::path, value, dmaIndex, valueType, throwOnError);                             \
    }
#define ORBI_SET_ACCESSOR_0(path)
#define ORBI_GET_ACCESSOR_1(path)                                                                     \
    void get_##path(void* value, std::uint32_t dmaIndex, std::int32_t valueType, bool throwOnError) { \
        getDesign(DesignParam::path, value, dmaIndex, valueType, throwOnError);                       \
    }
#define ORBI_GET_ACCESSOR_0(path)
#define ORBI_ACCESSORS(path, hasSet, hasGet, form) \
    ORBI_SET_ACCESSOR_##hasSet(path) ORBI_GET_ACCESSOR_##hasGet(path)
    ORBI_DESIGN_PARAMETERS(ORBI_ACCESSORS)
#undef ORBI_ACCESSORS
#undef ORBI_GET_ACCESSOR_0
#undef ORBI_GET_ACCESSOR_1
#undef ORBI_SET_ACCESSOR_0
#undef ORBI_SET_ACCESSOR_1

    // Writes the discard flag of an output-format input's converter by its id; the SDK library's
    // result.
    std::int32_t writeConverterDiscard(std::int32_t input, std::uint32_t discard);
    void designParameterWritten(std::int32_t id, const void* value, std::int32_t valueType) override;

    // Reads a design parameter of the fixed list as a 32-bit unsigned value (value type 2).
    std::uint32_t readDesignUInt32(DesignParam param) override;
    // Writes one (value type 2, DMA index 0).
    void writeDesignUInt32(DesignParam param, std::uint32_t value) override;
    // The tail of a setter whose parameter one design parameter holds: stores the value and writes
    // `written` (the value itself where not given; a double as a double), restoring the cached
    // value on a failure (see commit in setter.h).
    std::int32_t commitWrite(std::int32_t& cached, std::int32_t value, DesignParam param, bool throwOnError);
    std::int32_t commitWrite(std::int32_t& cached, std::int32_t value, DesignParam param,
                             std::uint32_t written, bool throwOnError);
    std::int32_t commitWrite(double& cached, double value, DesignParam param, bool throwOnError);
    // The setter of a switch that one design parameter holds: FG_ON or FG_OFF, written as it is.
    std::int32_t setSwitch(std::int32_t& cached, std::int32_t value, DesignParam param, bool throwOnError);

    // Node refreshes of the parameter-information tree (port 0); a parameter without a node is
    // left alone, as a refresh never fails.
    void setNodeAccess(std::int32_t id, std::int32_t access);
    // The limit in the node's own kind (integer kinds take the value converted, doubles as is).
    void setNodeMinimum(std::int32_t id, double minimum);
    void setNodeMaximum(std::int32_t id, double maximum);
    ParameterInfoNode* findNode(std::int32_t id) const;

    const CoreProfile& profile() const {
        return profile_;
    }
    orbi::tools::IniSettings& settings() {
        return inspectSettings;
    }
    const std::string& libraryBaseName() const {
        return moduleBaseName;
    }

    // The handlers of the shared parameters, one set per row of shared_parameters.h: a getter
    // taking its out pointer, a setter its value and the throw-on-error flag, and for an array the
    // same for a block of elements. Each family defines its own in its file (board_status.cpp,
    // cxp_trigger_packet_mode.cpp, output_format.cpp, camera_simulator.cpp, lookup_table.cpp,
    // lut_values.cpp, white_balance.cpp, debug_injection.cpp, image_window.cpp, image_geometry.cpp).
    ORBI_SHARED_PARAMETERS(ORBI_HANDLERS)

    // --- Output format, bit shift and image selector (output_format.cpp).
    const OutputFormatInputs& outputFormatInputs() const {
        return outputInputs_;
    }
    // Writes the shift that places `bits` of the selected input in the output word.
    void applyOutputShift(std::int32_t custom, std::int32_t alignment, std::int32_t bits);
    void refreshRange_FG_CUSTOM_BIT_SHIFT_RIGHT();

    // --- Camera simulator (camera_simulator.cpp).
    const CameraSimulator& cameraSimulator() const {
        return simulator_;
    }

    // --- Lookup table and processing (lookup_table.cpp, lut_values.cpp).
    // The deliverable's routines (colour or grey) on its tables.
    void applyProcessingLut();
    void applyCustomLutFile(const char* path);
    void saveLutTablesToFile(const char* path);
    const LutShape& lutShape() const {
        return profile_.lutShape;
    }
    // The table of a channel; a channel the deliverable does not have is ERR_INVALID_ARGUMENT.
    std::int32_t* lutTable(std::int32_t channel) {
        return luts_.table(channel);
    }
    LutStore& lutStore() {
        return luts_;
    }
    const LutStore& lutStore() const {
        return luts_;
    }

    // --- Debug image injection (debug_injection.cpp).
    const DebugSources& debugSources() const {
        return debugSources_;
    }

    // --- Image window and pixel format shared with the line-scan model (image_window.cpp).

    using ImagePathConstants = common::ImagePathConstants;
    // The window of the image as the cached values describe it.
    struct ImageGeometry {
        std::uint32_t sensorWidth;
        std::uint32_t sensorHeight;
        std::int32_t vantagePoint;
        std::uint32_t xOffset;
        std::uint32_t width;
        std::uint32_t yOffset;
        std::uint32_t height;
        std::int32_t pixelBits;  // per component; 0 for a code pixelFormatBits does not know
        bool rgb;
    };

    const ImagePathConstants& imagePathConstants() const {
        return imagePath_;
    }
    // Whether a value is one of the entries of the parameter's enumeration in this applet.
    virtual bool acceptsEnumValue(SdkParameterId id, std::int32_t value) const = 0;
    // The model's writer of the buffer geometry; previous orders the mirror writes.
    virtual void applyImageGeometry(const ImageGeometry& geometry, std::int32_t previous) = 0;
    // The buffer geometry both models write, in its order: sensor width, sensor height and mirrors
    // (previous orders them), pixel size, x length, x offset, y length.
    void writeBufferGeometry(const ImageGeometry& geometry, std::int32_t previous);

    // The pixel-format setter of the RGB and grey applets (no Bayer order).
    ImageGeometry currentImageGeometry();
    // Bits per component and RGB flag of a pixel-format code; other codes leave both untouched.
    static void pixelFormatBits(std::int32_t code, std::int32_t& bits, bool& rgb);
    // Vantage points 1 and 3 mirror the image horizontally, 2 and 3 vertically.
    static bool mirroredX(std::int32_t vantagePoint) {
        return vantagePoint == 1 || vantagePoint == 3;
    }
    static bool mirroredY(std::int32_t vantagePoint) {
        return vantagePoint == 2 || vantagePoint == 3;
    }
    // Both throw ERR_OUT_OF_RANGE for a window that does not fit.
    void checkXWindow(std::int32_t vantagePoint, std::uint32_t sensorWidth, std::uint32_t xOffset,
                      std::uint32_t width) const;
    void checkYWindow(std::int32_t vantagePoint, std::uint32_t sensorHeight, std::uint32_t yOffset,
                      std::uint32_t height) const;
    // Lines (or pixels) of `other` pixels (or lines) that fit in the frame buffer; ERR_INTERNAL
    // for a zero divisor.
    std::uint32_t computeMaxImageLines(std::uint32_t other, std::uint32_t bitsPerPixel);

    // --- Image geometry setters and their limits (image_geometry.cpp).

    // What bounds the vertical window below the Y mirror, which the models count differently.
    struct VerticalWindowCap {
        std::uint32_t lines;  // also the largest sensor height
        bool perPart;         // height and y offset each up to `lines`; else their sum
    };
    virtual VerticalWindowCap verticalWindowCap() const = 0;
    // The model's design writes that follow the buffer geometry of a window change; vertical for
    // a change of the height or the y offset.
    virtual void applyGeometryFollowers(const ImageGeometry& geometry, bool vertical) = 0;
    // Limits of the window from the current values; they read the frame-buffer design.
    std::uint32_t horizontalLimit(const ImageGeometry& geometry);
    // Room for a height (or y offset) beside `used` lines of y offset (or height).
    std::uint32_t verticalRoom(const ImageGeometry& geometry, std::uint32_t used) const;
    std::uint32_t sensorWidthLimit(const ImageGeometry& geometry);
    std::uint32_t sensorHeightLimit(const ImageGeometry& geometry);
    // The six geometry refreshes, sensor width to y offset.
    void refreshGeometryRanges();
    void refreshRange_FG_SENSORWIDTH();
    void refreshRange_FG_SENSORHEIGHT();
    void refreshRange_FG_WIDTH();
    void refreshRange_FG_HEIGHT();
    void refreshRange_FG_XOFFSET();
    void refreshRange_FG_YOFFSET();

protected:
    // Start-up steps the models share (registry_sources.cpp, tree_sections.cpp, design_info.cpp).
    // The registry from the profile's parameter list and the model's named events.
    void buildRegistry(TableSpan<EventRow> events);
    // After the fixed tree: "Direct Register Access" with direct register access enabled, "Direct
    // ZO Access" when design parameters are exposed directly.
    void buildSwitchableSections();
    // The design's debug sources and output-format inputs; ERR_INTERNAL when not as expected.
    void readDesignDescriptions();
    // The camera simulator's applied values before any setter, and the pixel-frequency node's
    // maximum (MHz).
    void setSimulatorStartValues(double maxPixelRate, double pixelFrequencyMaximum);

private:
    // --- The record of what the design holds (design_record_binding.cpp).
    // Start values of the listed writable parameters and of the converters' discard flags.
    void startDesignRecord();
    // The record slots by design id, once the ids are known; direct writes find theirs here.
    void indexRecordSlots();
    // A write of the slot went through with this value.
    void recordWritten(std::size_t slot, const void* value, std::int32_t valueType);
    bool writeBack(std::size_t slot, const DesignRecord::Value& value) noexcept override;

    // --- What the families' handlers call among themselves.
    // Camera simulator: timing as the design runs it in a select mode (MHz, lines and frames per
    // second), and the range refreshes.
    double simulatorPixelFrequency(std::int32_t mode);
    double simulatorLineRate(std::int32_t mode);
    double simulatorFrameRate(std::int32_t mode);
    void refreshRange_FG_CAMERASIMULATOR_WIDTH();
    void refreshRange_FG_CAMERASIMULATOR_LINE_GAP();
    void refreshRange_FG_CAMERASIMULATOR_HEIGHT();
    void refreshRange_FG_CAMERASIMULATOR_FRAME_GAP();
    void refreshRange_FG_CAMERASIMULATOR_LINERATE();
    void refreshRange_FG_CAMERASIMULATOR_FRAMERATE();
    // Lookup table: the processing nodes writable exactly while the processing curve fills the
    // tables (and, where the deliverable has the switch, the table is enabled).
    void refreshProcessingAccess();
    // Debug injection: the maximum of the pixel-value node from the SDK library's own node of the
    // selected source's pixel value; 0 when there is none. Never fails.
    void refreshRange_FG_DEBUGOUTPIXEL();

    void dispatchGet(const DispatchRow& row, void* value, std::int32_t valueType);
    void dispatchSet(const DispatchRow& row, const void* value, std::int32_t valueType);
    void getDescription(void* value, std::int32_t valueType);
    // A string getter's text, handed out with VALUE_TYPE_STRING_ALLOCATED or else copied into the
    // caller's buffer, bounded either way.
    void deliverString(const char* text, void* value, std::int32_t valueType);

    const CoreProfile& profile_;
    const ImagePathConstants& imagePath_;
    CameraSimulator simulator_{*this, imagePath_};
    LutStore luts_{profile_.lutShape};
    DebugSources debugSources_;
    OutputFormatInputs outputInputs_;
    DesignParam designList_[maxDesignListSize];
    std::size_t designListSize_ = 0;
    std::int16_t designListIndex_[designParamCount];
    std::vector<std::pair<std::int32_t, std::size_t>> recordSlotsById_;
    std::atomic<orbi::tools::logging::Logger*> appletLogger{nullptr};
    orbi::tools::IniSettings inspectSettings{true, false};
    std::string moduleBaseName;

public:
    // The state the families share, by the names the handlers use.
    orbi::memory::LazyBuffer<char, stringResultSize> stringResult;
    std::int32_t designParameterIds[maxDesignListSize] = {};

    // Cached SDK-parameter values of the shared families, one per read-write row of
    // shared_parameters.h: what the setter last accepted, or the row's start value. A deliverable
    // that lacks a parameter leaves its member unused.
    ORBI_SHARED_PARAMETERS(ORBI_CACHED)
};

}  // namespace orbi::common
