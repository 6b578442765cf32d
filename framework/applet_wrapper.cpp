/*
 * Shares one wrapper among all applets. Typed get and set calls take parameterLock, then route by
 * id. Ids above DIRECT_PARAMETER_ID_BASE go, with the base subtracted, to the SDK library's design
 * parameters. Ids above DIRECT_REGISTER_ID_BASE go to hardware registers when direct register
 * access is on; they are checked against designRegisters, which learnDesignRegisters filled. Every
 * other id goes to the applet's setSdkParameter and getSdkParameter. Integer error codes thrown
 * inside the routes become return codes, and public calls record them through setLastError.
 * Strings handed out by handOutString stay in handedOutStrings until freeParameterStringWithType
 * takes them back.
 */
#include "framework/applet_wrapper.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <string>

#include "framework/error_codes.h"
#include "framework/runtime_imports.h"
#include "framework/value_types.h"
#include "support/ini_settings.h"
#include "support/platform/os.h"

using orbi::templates::platform::CriticalSectionGuard;

// A linear search over seven ids; an id not listed gives false.
bool isSdkLibraryParameter(std::int32_t id) {
    static constexpr std::int32_t ids[] = {601, 3050, 3060, 3070, 3080, 3090, 5210};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

bool environmentSwitchOn(const char* name) {
    // An unset variable counts as off.
    std::optional<std::string> value = orbi::os::getEnv(name);
    if (!value) {
        return false;
    }
    return orbi::tools::switchOn(*value);
}

AppletWrapper::AppletWrapper(std::int32_t portCount) : FgZoWrapper(portCount) {}

AppletWrapper::~AppletWrapper() noexcept {}

std::int32_t AppletWrapper::processChannelToDma(std::int32_t) {
    throwError(ERR_NOT_IMPLEMENTED);
}

std::int32_t AppletWrapper::mapDmaToFormat(std::int32_t) {
    throwError(ERR_NOT_IMPLEMENTED);
}

std::int32_t AppletWrapper::setDmaAlignment(std::int32_t, std::int32_t) {
    throwError(ERR_NOT_IMPLEMENTED);
}

std::int32_t AppletWrapper::getDmaAlignment(std::int32_t) {
    throwError(ERR_NOT_IMPLEMENTED);
}

std::int32_t AppletWrapper::setParameterWithType(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                                                 std::int32_t valueType) {
    // Null is rejected before the lock is taken and before any routing, so no path below ever sees
    // a null value.
    if (value == nullptr) {
        return setLastError(ERR_INVALID_ARGUMENT);
    }
    // The guard holds the lock until the return, so routing and setLastError run under it.
    CriticalSectionGuard guard(&parameterLock);
    return setLastError(routeSet(id, value, dmaIndex, valueType));
}

std::int32_t AppletWrapper::getParameterWithType(std::int32_t id, void* value, std::uint32_t dmaIndex,
                                                 std::int32_t valueType) {
    if (value == nullptr) {
        return setLastError(ERR_INVALID_ARGUMENT);
    }
    CriticalSectionGuard guard(&parameterLock);
    return setLastError(routeGet(id, value, dmaIndex, valueType));
}

std::int32_t AppletWrapper::routeSet(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                                     std::int32_t valueType) {
    try {
        // Only sets check the text against stringFits; a text that does not fit gives
        // ERR_OUT_OF_RANGE before any id routing.
        if (valueType == VALUE_TYPE_STRING && !stringFits(static_cast<const char*>(value))) {
            return ERR_OUT_OF_RANGE;
        }
        // The larger base is tested first because every design id is also above
        // DIRECT_REGISTER_ID_BASE: 2000005 reaches design parameter 5, and 1000005 reaches
        // register 5.
        if (id > DIRECT_PARAMETER_ID_BASE) {
            const std::int32_t result =
                sdkSetParameterWithType(id - DIRECT_PARAMETER_ID_BASE, value, dmaIndex, valueType);
            // The applet hears of a design write only when the SDK library reports success (0).
            if (result == 0) designParameterWritten(id - DIRECT_PARAMETER_ID_BASE, value, valueType);
            return result;
        }
        // With direct register access off, ids from 1000001 to 2000000 fall through to the
        // applet's own parameters.
        if (enableDirectRegisterAccess && id > DIRECT_REGISTER_ID_BASE) {
            return writeRegister(id, value, valueType);
        }
        setSdkParameter(id, value, dmaIndex, valueType);
        return 0;
    } catch (...) {
        // A thrown integer code or any other exception becomes the return value instead of leaving
        // the wrapper.
        return errorCodeOfCurrentException();
    }
}

std::int32_t AppletWrapper::routeGet(std::int32_t id, void* value, std::uint32_t dmaIndex,
                                     std::int32_t valueType) {
    try {
        if (id > DIRECT_PARAMETER_ID_BASE) {
            return sdkGetParameterWithType(id - DIRECT_PARAMETER_ID_BASE, value, dmaIndex, valueType);
        }
        if (enableDirectRegisterAccess && id > DIRECT_REGISTER_ID_BASE) {
            return readRegister(id, value, valueType);
        }
        getSdkParameter(id, value, dmaIndex, valueType);
        return 0;
    } catch (...) {
        return errorCodeOfCurrentException();
    }
}

void AppletWrapper::learnDesignRegisters() {
    // With direct register access off, the table stays unfilled and register ids never reach it.
    if (enableDirectRegisterAccess) designRegisters.learn(appletHandle());
}

namespace {

bool isIntegerValueType(std::int32_t valueType) {
    // This relies on the integer value types being numbered consecutively from VALUE_TYPE_INT32 to
    // VALUE_TYPE_UINT64.
    return valueType >= VALUE_TYPE_INT32 && valueType <= VALUE_TYPE_UINT64;
}

// Bytes a register occupies in the caller's value: its low word, and its high word when it is
// wider than 32 bits. 0 when the value type is no integer or narrower than that, so a 64-bit
// register never touches a 32-bit variable of the caller and a double never passes as raw bits.
std::size_t registerValueWidth(const DesignRegister* designRegister, std::int32_t valueType) {
    if (!isIntegerValueType(valueType)) return 0;
    // A register the table does not list counts as 32 bits wide.
    const std::size_t width = designRegister != nullptr && designRegister->width > 32 ? 8 : 4;
    return scalarValueWidth(valueType) < width ? 0 : width;
}

// The caller's integer as register bits; false for a negative one, which no register holds.
bool registerBits(const void* value, std::int32_t valueType, std::uint64_t* bits) {
    // A negative signed value still yields its two's-complement bits, but false makes
    // writeRegister refuse it. For example, INT32 -1 gives ERR_OUT_OF_RANGE.
    switch (valueType) {
        case VALUE_TYPE_INT32: {
            const auto v = loadValue<std::int32_t>(value);
            *bits = static_cast<std::uint64_t>(v);
            return v >= 0;
        }
        case VALUE_TYPE_UINT32: {
            const auto v = loadValue<std::uint32_t>(value);
            *bits = v;
            return true;
        }
        case VALUE_TYPE_INT64: {
            const auto v = loadValue<std::int64_t>(value);
            *bits = static_cast<std::uint64_t>(v);
            return v >= 0;
        }
        default:
            *bits = loadValue<std::uint64_t>(value);
            return true;
    }
}

}  // namespace

// A register that the runtime does not list, or lists as read-only, is not written.
std::int32_t AppletWrapper::writeRegister(std::int32_t id, const void* value, std::int32_t valueType) {
    const std::int32_t registerId = id - DIRECT_REGISTER_ID_BASE;
    const DesignRegister* designRegister = designRegisters.find(registerId);
    // The width test comes first, so a wrong value type gives ERR_INVALID_ARGUMENT even for an
    // unlisted register.
    if (registerValueWidth(designRegister, valueType) == 0) {
        return ERR_INVALID_ARGUMENT;
    }
    if (designRegister == nullptr || !designRegister->writable) {
        return ERR_NOT_AVAILABLE;
    }
    std::uint64_t bits = 0;
    // The value must be non-negative and no larger than registerMaximum of the register's width.
    if (!registerBits(value, valueType, &bits) || bits > registerMaximum(designRegister->width)) {
        return ERR_OUT_OF_RANGE;
    }
    // The 64 bits go as two 32-bit halves, low first. For example, 0x100000002 is sent as low 2
    // and high 1.
    return orbi_hw_writeRegister(static_cast<std::uint32_t>(boardIndex()),
                                 static_cast<std::uint32_t>(registerId), static_cast<std::uint32_t>(bits),
                                 static_cast<std::uint32_t>(bits >> 32));
}

std::int32_t AppletWrapper::readRegister(std::int32_t id, void* value, std::int32_t valueType) {
    const std::int32_t registerId = id - DIRECT_REGISTER_ID_BASE;
    // An unlisted register is read as 32 bits, since registerValueWidth gives 4 for it.
    const std::size_t width = registerValueWidth(designRegisters.find(registerId), valueType);
    if (width == 0) {
        return ERR_INVALID_ARGUMENT;
    }
    std::uint64_t buffer = 0;
    const std::int32_t result = orbi_hw_readRegister(static_cast<std::uint32_t>(boardIndex()),
                                                     static_cast<std::uint32_t>(registerId), &buffer);
    // A failing hardware read leaves the caller's value untouched.
    if (result != 0) {
        return result;
    }
    const std::uint32_t low = static_cast<std::uint32_t>(buffer);
    const std::uint32_t high = static_cast<std::uint32_t>(buffer >> 32);
    // The low word goes at the caller's address; for an 8-byte width, the high word follows at
    // byte offset 4.
    storeValue(value, low);
    if (width == 8) {
        storeValue(static_cast<unsigned char*>(value) + 4, high);
    }
    return 0;
}

std::int32_t AppletWrapper::freeParameterStringWithType(std::int32_t id, char* text, std::uint32_t dmaIndex,
                                                        std::int32_t valueType) {
    // Design-parameter strings go back to the SDK library with the base removed.
    if (id > DIRECT_PARAMETER_ID_BASE) {
        return setLastError(
            sdkFreeParameterStringWithType(id - DIRECT_PARAMETER_ID_BASE, text, dmaIndex, valueType));
    }
    std::int32_t process = 0;
    try {
        // processOfDmaIndex throws integer codes, which the catch turns into the recorded error.
        process = processOfDmaIndex(dmaIndex);
    } catch (std::int32_t code) {
        return setLastError(code);
    }
    // On process 0, strings of the SDK library's own parameters were allocated by the SDK library
    // and are given back to it.
    if (process == 0 && isSdkLibraryParameter(id)) {
        return sdkFreeParameterStringWithType(id, text, dmaIndex, valueType);
    }
    // Any other text must be one that handOutString gave out; an unknown pointer gives
    // ERR_INVALID_ARGUMENT.
    if (!handedOutStrings.giveBack(text)) {
        return setLastError(ERR_INVALID_ARGUMENT);
    }
    return 0;
}

std::int32_t AppletWrapper::processOfDmaIndex(std::uint32_t dmaIndex) const {
    // Indices above INT32_MAX are rejected before the cast, so none wraps to a negative key.
    if (dmaIndex > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        throwError(ERR_INVALID_ARGUMENT);
    }
    auto found = registry.dmaIndexTable.find(static_cast<std::int32_t>(dmaIndex));
    if (found == registry.dmaIndexTable.end()) {
        throwError(ERR_INVALID_ARGUMENT);
    }
    return found->second;
}

void AppletWrapper::handOutString(const char* text, void* callerPointer) {
    // The copy belongs to handedOutStrings until freeParameterStringWithType gives it back; the
    // caller's pointer variable receives its address.
    char* copy = handedOutStrings.handOut(text);
    storeValue(callerPointer, copy);
}

std::int32_t AppletWrapper::getParameterIdByName(const char* name) {
    // Null and empty names are both rejected before the registry is asked.
    if (name == nullptr || *name == '\0') {
        return setLastError(ERR_INVALID_ARGUMENT);
    }
    std::int32_t id = 0;
    if (!registry.idOf(name, &id)) {
        return setLastError(ERR_INVALID_ARGUMENT);
    }
    setLastError(0);
    return id;
}

const char* AppletWrapper::getParameterName(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= registry.nameCount()) {
        setLastError(ERR_INVALID_ARGUMENT);
        return nullptr;
    }
    setLastError(0);
    // The index is a position in the registry's name list, valid from 0 to nameCount() − 1.
    return registry.nameAt(static_cast<std::size_t>(index));
}

std::int32_t AppletWrapper::getParameterId(std::int32_t index) {
    std::int32_t id = 0;
    // The id is found through the name at that index, so a name without an id fails just like an
    // index out of range.
    if (index < 0 || static_cast<std::size_t>(index) >= registry.nameCount() ||
        !registry.idOf(registry.nameAt(static_cast<std::size_t>(index)), &id)) {
        return setLastError(ERR_INVALID_ARGUMENT);
    }
    setLastError(0);
    return id;
}

std::int32_t AppletWrapper::getNrOfParameter() {
    // Unlike the other look-ups, this count leaves the last error as it was.
    return static_cast<std::int32_t>(registry.nameCount());
}

std::uint64_t AppletWrapper::getEventMask(const char* name) {
    if (name == nullptr) {
        setLastError(ERR_INVALID_ARGUMENT);
        return 0;
    }
    auto found = registry.eventMasks.find(name);
    if (found == registry.eventMasks.end()) {
        setLastError(ERR_INVALID_ARGUMENT);
        return 0;
    }
    setLastError(0);
    return found->second;
}

const char* AppletWrapper::getEventName(std::uint64_t mask) {
    auto found = registry.eventNames.find(mask);
    if (found == registry.eventNames.end()) {
        setLastError(ERR_INVALID_ARGUMENT);
        return nullptr;
    }
    setLastError(0);
    // The pointer points into the registry's own string, so the caller must not free it.
    return found->second.c_str();
}
