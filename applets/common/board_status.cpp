// Board status, timeout and applet information: read-only answers from constants, design reads and
// the SDK library's own parameters, and the one setter, FG_TIMEOUT.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "applets/common/applet_core.h"
#include "applets/common/setter.h"
#include "applets/common/shared_limits.h"

namespace orbi::common {

namespace {

// Reported as constants by the version and revision getters; nothing is read from the design or
// the SDK for them.
constexpr std::int32_t APPLET_VERSION = 2;
constexpr std::int32_t APPLET_REVISION = 1;
// Each applet has one camera port.
constexpr std::uint32_t PORT_COUNT = 1;

}  // namespace

// The range check runs first, so a value outside TIMEOUT_MINIMUM to TIMEOUT_MAXIMUM goes to refuse
// with ERR_OUT_OF_RANGE and never reaches commit or the SDK.
std::int32_t AppletCore::set_FG_TIMEOUT(std::int32_t value, bool throwOnError) {
    if (!within(value, TIMEOUT_MINIMUM, TIMEOUT_MAXIMUM)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_TIMEOUT, value, throwOnError, [&] {
        // The SDK is given the address of cached_FG_TIMEOUT, not value, so it receives whatever
        // the cache holds when commit runs this lambda.
        throwIfFailed(sdkSetParameterWithType(FG_TIMEOUT, &cached_FG_TIMEOUT, 0, VALUE_TYPE_UINT32));
    });
}

void AppletCore::get_FG_TIMEOUT(std::int32_t* out) {
    // Answers from the cache without asking the SDK.
    outValue(out) = cached_FG_TIMEOUT;
}

void AppletCore::get_FG_APPLET_VERSION(std::int32_t* out) {
    outValue(out) = APPLET_VERSION;
}

void AppletCore::get_FG_APPLET_REVISION(std::int32_t* out) {
    outValue(out) = APPLET_REVISION;
}

void AppletCore::get_FG_APPLET_ID(char* out) {
    // The applet ID and build time are strings read from the design's AppletProperties nodes
    // straight into the caller's buffer.
    get_Device1_Process0_AppletProperties_AppletUid(&outValue(out), 0, VALUE_TYPE_STRING, true);
}

void AppletCore::get_FG_APPLET_BUILD_TIME(char* out) {
    get_Device1_Process0_AppletProperties_BuildTime(&outValue(out), 0, VALUE_TYPE_STRING, true);
}

void AppletCore::get_FG_HAP_FILE(char* out) {
    // The HAP file name comes from the loaded profile, not from the design.
    copyStringOut(profile_.hapFileName, &outValue(out));
}

void AppletCore::get_FG_DMASTATUS(std::int32_t* out) {
    // Unlike the design getters around it, this reads the SDK library's own parameter, typed as a
    // 32-bit unsigned value.
    throwIfFailed(sdkGetParameterWithType(FG_DMASTATUS, &outValue(out), 0, VALUE_TYPE_UINT32));
}

void AppletCore::get_FG_SYSTEMMONITOR_FPGA_TEMPERATURE(double* out) {
    // Each system-monitor getter forwards to the BoardStatus design getter of the same quantity,
    // passing the value type that matches its output: doubles for temperature, voltages and link
    // speed, 32-bit or 64-bit integers for the rest.
    get_Device1_Process0_BoardStatus_FpgaTemperature(&outValue(out), 0, VALUE_TYPE_DOUBLE, true);
}

void AppletCore::get_FG_SYSTEMMONITOR_FPGA_VCC_INT(double* out) {
    get_Device1_Process0_BoardStatus_FpgaVccInt(&outValue(out), 0, VALUE_TYPE_DOUBLE, true);
}

void AppletCore::get_FG_SYSTEMMONITOR_FPGA_VCC_AUX(double* out) {
    get_Device1_Process0_BoardStatus_FpgaVccAux(&outValue(out), 0, VALUE_TYPE_DOUBLE, true);
}

void AppletCore::get_FG_SYSTEMMONITOR_FPGA_VCC_BRAM(double* out) {
    get_Device1_Process0_BoardStatus_FpgaVccBram(&outValue(out), 0, VALUE_TYPE_DOUBLE, true);
}

void AppletCore::get_FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH(std::int32_t* out) {
    get_Device1_Process0_BoardStatus_PcieCurrentLinkWidth(&outValue(out), 0, VALUE_TYPE_UINT32, true);
}

void AppletCore::get_FG_SYSTEMMONITOR_CURRENT_LINK_SPEED(double* out) {
    get_Device1_Process0_BoardStatus_PcieCurrentLinkSpeed(&outValue(out), 0, VALUE_TYPE_DOUBLE, true);
}

void AppletCore::get_FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE(std::int32_t* out) {
    get_Device1_Process0_BoardStatus_PcieLinkGen2Capable(&outValue(out), 0, VALUE_TYPE_UINT32, true);
}

void AppletCore::get_FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE(std::int32_t* out) {
    get_Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable(&outValue(out), 0, VALUE_TYPE_UINT32, true);
}

void AppletCore::get_FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE(std::int32_t* out) {
    get_Device1_Process0_BoardStatus_PcieTrainedPayloadSize(&outValue(out), 0, VALUE_TYPE_UINT32, true);
}

void AppletCore::get_FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT(std::int32_t* out) {
    get_Device1_Process0_BoardStatus_ExtensionConnectorPresent(&outValue(out), 0, VALUE_TYPE_UINT32, true);
}

void AppletCore::get_FG_ALTERNATIVE_BOARD_DETECTION(std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    // The design flag is inverted: 0 answers 1 and 1 answers 0.
    const std::uint32_t design =
        readDesignUInt32(DesignParam::Device1_Process0_BoardStatus_AlternativeBoardDetection);
    // Any design value above 1 is no flag; the output is set to 0 before the throw so the caller
    // is not left holding an older value.
    if (design > 1) {
        answer = 0;
        throwError(ERR_INTERNAL);
    }
    answer = design == 0 ? 1 : 0;
}

void AppletCore::get_FG_SYSTEMMONITOR_FPGA_DNA(std::uint64_t* out) {
    get_Device1_Process0_BoardStatus_FpgaDNA(&outValue(out), 0, VALUE_TYPE_UINT64, true);
}

namespace {

// The per-port design parameter of a board-status channel, looked up by name at each call.
enum class Channel { Current, Voltage, State };

// The formats are indexed by the Channel value, so their order must stay Current, Voltage, State.
// Voltage on port 0 gives Device1_Process0_BoardStatus_PoCXPVoltagePort_0, and 96 bytes hold the
// longest format with any 32-bit port number.
std::string channelPath(Channel channel, std::uint32_t port) {
    static const char* const formats[] = {"Device1_Process0_BoardStatus_PoCXPCurrentPort_%u",
                                          "Device1_Process0_BoardStatus_PoCXPVoltagePort_%u",
                                          "Device1_Process0_BoardStatus_PoCXPStatePort_%u"};
    char path[96];
    std::snprintf(path, sizeof path, formats[static_cast<int>(channel)], port);
    return path;
}

// One port's value: a double for current and voltage, a 32-bit integer for the state. Any failure
// of the look-up or the read is ERR_INTERNAL.
template <typename T>
T readChannel(AppletCore& core, Channel channel, std::uint32_t port) {
    // The id is looked up by name on every call, not cached.
    const std::int32_t id = core.sdkGetParameterIdByName(channelPath(channel, port).c_str());
    const std::int32_t valueType = std::is_same_v<T, double> ? VALUE_TYPE_DOUBLE : VALUE_TYPE_UINT32;
    T value{};
    // A name the design lacks and a failing read both end in ERR_INTERNAL; no partial value is
    // returned.
    if (!designIdFound(id) || core.sdkGetParameterWithType(id, &value, 0, valueType) != 0) {
        throwError(ERR_INTERNAL);
    }
    if constexpr (std::is_same_v<T, double>) {
        // Only current is scaled: a design value of 1500 comes back as 1.5. Voltage is returned as
        // read.
        if (channel == Channel::Current) value /= 1000.0;
    }
    return value;
}

template <typename Record>
void readChannelRecord(AppletCore& core, Channel channel, Record* record) {
    // With one port, any port other than 0 is refused. The type of the record's value member
    // chooses whether a double or a 32-bit integer is read.
    if (record == nullptr || record->port >= PORT_COUNT) throwError(ERR_INVALID_ARGUMENT);
    record->value = readChannel<decltype(Record::value)>(core, channel, record->port);
}

// A block of ports: first and count within the one port; the values are doubles for current and
// voltage, 32-bit integers for the state. A block of 32-bit elements cannot carry a double and is
// refused; any other element type takes doubles. The caller's array promises no alignment unless
// its element type does, so its bytes are written as bytes.
void readChannelBlock(AppletCore& core, Channel channel, ParameterArrayAccess* block) {
    // The end check is written as first > PORT_COUNT - count rather than first + count >
    // PORT_COUNT so the sum cannot wrap, and count was already held to at most PORT_COUNT, so the
    // subtraction cannot either. With one port only first 0 with count 0 or 1 passes; count 0
    // writes nothing and may come with a null array.
    if (block == nullptr || block->first >= PORT_COUNT || block->count > PORT_COUNT ||
        block->first > PORT_COUNT - block->count || (block->count > 0 && block->values == nullptr) ||
        (channel != Channel::State && scalarValueWidth(block->elementType) == sizeof(std::int32_t))) {
        throwError(ERR_INVALID_ARGUMENT);
    }
    // Element k is written at byte offset k times the element size: 4 bytes for states, 8 for
    // current and voltage.
    auto* bytes = static_cast<unsigned char*>(block->values);
    for (std::uint32_t k = 0; k < block->count; ++k) {
        const std::uint32_t port = block->first + k;
        if (channel == Channel::State) {
            storeValue(bytes + k * sizeof(std::int32_t), readChannel<std::int32_t>(core, channel, port));
        } else {
            storeValue(bytes + k * sizeof(double), readChannel<double>(core, channel, port));
        }
    }
}

}  // namespace

void AppletCore::get_FG_SYSTEMMONITOR_CHANNEL_CURRENT(PortValue* out) {
    // The six channel getters differ only in the channel they pass; a record reads one port, a
    // block reads a run of ports.
    readChannelRecord(*this, Channel::Current, out);
}

void AppletCore::get_FG_SYSTEMMONITOR_CHANNEL_CURRENT_range(ParameterArrayAccess* block) {
    readChannelBlock(*this, Channel::Current, block);
}

void AppletCore::get_FG_SYSTEMMONITOR_CHANNEL_VOLTAGE(PortValue* out) {
    readChannelRecord(*this, Channel::Voltage, out);
}

void AppletCore::get_FG_SYSTEMMONITOR_CHANNEL_VOLTAGE_range(ParameterArrayAccess* block) {
    readChannelBlock(*this, Channel::Voltage, block);
}

void AppletCore::get_FG_SYSTEMMONITOR_CHANNEL_STATE(PortState* out) {
    readChannelRecord(*this, Channel::State, out);
}

void AppletCore::get_FG_SYSTEMMONITOR_CHANNEL_STATE_range(ParameterArrayAccess* block) {
    readChannelBlock(*this, Channel::State, block);
}

void AppletCore::get_FG_OVERFLOW(std::int32_t* out) {
    // Overflow comes straight from the design flag, as a 32-bit value.
    get_Device1_Process0_Overflow_OverflowOccurred(&outValue(out), 0, VALUE_TYPE_UINT32, true);
}

void AppletCore::get_FG_FILLLEVEL(std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    // An overflow pins the fill level at 100 without reading the banks; only a flag of exactly 1
    // counts as overflow.
    if (readDesignUInt32(DesignParam::Device1_Process0_Overflow_OverflowOccurred) == 1) {
        answer = 100;
        return;
    }
    static constexpr DesignParam banks[] = {DesignParam::Device1_Process0_Buffer_0_DRAM_DRAM_A_0_FillLevel,
                                            DesignParam::Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel,
                                            DesignParam::Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel,
                                            DesignParam::Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel};
    std::uint32_t largest = 0;
    // The reported level is the fullest of the four DRAM banks: levels 10, 40, 5 and 0 answer 40.
    for (DesignParam bank : banks) largest = std::max(largest, readDesignUInt32(bank));
    answer = static_cast<std::int32_t>(largest);
}

void AppletCore::get_FG_PIXELDEPTH(std::int32_t* out) {
    outValue(out) = profile_.pixelDepth;
}

void AppletCore::get_FG_CAMSTATUS_EXTENDED(std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    std::int32_t fill = 0;
    std::int32_t overflow = 0;
    // Both calls read the overflow flag, so an overflow gives fill 100 and overflow 1 together.
    get_FG_FILLLEVEL(&fill);
    get_FG_OVERFLOW(&overflow);
    // The fill level is cut into quarters 0 to 3; the answer puts twice the quarter, or'd with the
    // overflow bit, from bit 5 up and sets bit 0. Fill 60 without overflow gives quarter 2 and ((4
    // | 0) << 5) | 1 = 129; an overflow gives fill 100, quarter 3 and ((6 | 1) << 5) | 1 = 225.
    const std::int32_t quarter = fill < 25 ? 0 : fill < 50 ? 1 : fill < 75 ? 2 : 3;
    answer = (((2 * quarter) | overflow) << 5) | 1;
}

void AppletCore::get_FG_CAMSTATUS(std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    std::int32_t extended = 0;
    get_FG_CAMSTATUS_EXTENDED(&extended);
    // Keeps bit 0 of the extended status, which get_FG_CAMSTATUS_EXTENDED always sets, so this
    // answers 1 whenever that call returns.
    answer = extended & 1;
}

}  // namespace orbi::common
