// The 32 exports of every applet library, plain C names. All but Std_entry and Info take the SDK
// library's record of the board first, whose first member is the wrapper that Std_entry returned.
#pragma once

#include <cstdint>

// Declared only: the exports pass both by pointer, so their layout is not needed to build callers
// of this header.
class FgZoWrapper;
struct ParameterInfoNode;

#if defined(_WIN32)
// The .def file of the deliverable names the exports.
#define ORBI_APPLET_EXPORT
#else
// Gives each export default visibility, so it stays exported even when the rest of the library is
// built with symbols hidden by default.
#define ORBI_APPLET_EXPORT __attribute__((visibility("default")))
#endif

// Only the first member is read (and cleared by Fg_FreeGrabber); the rest belongs to the SDK library.
struct FgSdkRecord {
    // Must stay the first member: the exports read only this offset of the SDK library's larger
    // record, so anything placed before it would be read as the wrapper.
    FgZoWrapper* wrapper;
};

extern "C" {
// The unnamed parameters only complete the signature the SDK library calls through; no meaning is
// given to them here.
ORBI_APPLET_EXPORT std::int32_t Fg_AcquireEx(FgSdkRecord* handle, std::int32_t, std::int32_t, std::int32_t,
                                             std::int32_t);
// The base wrapper answers null here, and the other shading exports below answer
// ERR_NOT_IMPLEMENTED, unless an applet overrides them.
ORBI_APPLET_EXPORT void* Fg_AllocShading(FgSdkRecord* handle, std::int32_t, std::int32_t);
ORBI_APPLET_EXPORT std::int32_t Fg_FreeGrabber(FgSdkRecord* handle);
ORBI_APPLET_EXPORT std::int32_t Fg_FreeShading(FgSdkRecord* handle, void* shading);
// Gives back a string that a typed read handed out; passing any other pointer does not free memory
// it does not own.
ORBI_APPLET_EXPORT std::int32_t Fg_freeParameterStringWithType(FgSdkRecord* handle, std::int32_t id,
                                                               char* text, std::uint32_t dmaIndex,
                                                               std::int32_t valueType);
ORBI_APPLET_EXPORT std::int32_t Fg_getAppletId(FgSdkRecord* handle, std::int32_t);
// One bit per runtime event index: in the base wrapper an event listed at index 5 gets mask 32,
// and an unknown or null name gets 0.
ORBI_APPLET_EXPORT std::uint64_t Fg_getEventMask(FgSdkRecord* handle, const char* name);
// Only a mask with exactly one bit set names an event; 0 or a mask with two bits answers null in
// the base wrapper.
ORBI_APPLET_EXPORT const char* Fg_getEventName(FgSdkRecord* handle, std::uint64_t mask);
ORBI_APPLET_EXPORT std::int32_t Fg_getLastErrorNumber(FgSdkRecord* handle);
ORBI_APPLET_EXPORT std::int32_t Fg_getLastPicNumberBlockingEx(FgSdkRecord* handle, std::int32_t, std::int32_t,
                                                              std::int32_t, std::int32_t);
ORBI_APPLET_EXPORT std::int32_t Fg_getLastPicNumberEx(FgSdkRecord* handle, std::int32_t, std::int32_t);
ORBI_APPLET_EXPORT std::int32_t Fg_getNrOfParameter(FgSdkRecord* handle);
ORBI_APPLET_EXPORT std::int32_t Fg_getParameterId(FgSdkRecord* handle, std::int32_t index);
ORBI_APPLET_EXPORT std::int32_t Fg_getParameterIdByName(FgSdkRecord* handle, const char* name);
// In the base wrapper this is the newest top-level node built for the port, or null when the port
// has none.
ORBI_APPLET_EXPORT ParameterInfoNode* Fg_getParameterInfo(FgSdkRecord* handle, std::int32_t port);
ORBI_APPLET_EXPORT std::int32_t Fg_getParameterInfoXML(FgSdkRecord* handle, std::int32_t port, char* buffer,
                                                       std::uint32_t* size);
ORBI_APPLET_EXPORT const char* Fg_getParameterName(FgSdkRecord* handle, std::int32_t index);
// The value pointer must suit the value type; the wrapper forwards dmaIndex and valueType together
// with the id.
ORBI_APPLET_EXPORT std::int32_t Fg_getParameterWithType(FgSdkRecord* handle, std::int32_t id, void* value,
                                                        std::uint32_t dmaIndex, std::int32_t valueType);
ORBI_APPLET_EXPORT std::int32_t Fg_getStatusEx(FgSdkRecord* handle, std::int32_t, std::int32_t, std::int32_t,
                                               std::int32_t);
ORBI_APPLET_EXPORT std::int32_t Fg_loadConfig(FgSdkRecord* handle, const char* fileName);
ORBI_APPLET_EXPORT std::int32_t Fg_saveConfig(FgSdkRecord* handle, const char* fileName);
ORBI_APPLET_EXPORT std::int32_t Fg_setParameterWithType(FgSdkRecord* handle, std::int32_t id,
                                                        const void* value, std::uint32_t dmaIndex,
                                                        std::int32_t valueType);
ORBI_APPLET_EXPORT std::int32_t Fg_stopAcquireEx(FgSdkRecord* handle, std::int32_t, std::int32_t,
                                                 std::int32_t);
// Defined by the applet model.
ORBI_APPLET_EXPORT std::int32_t Info(std::int32_t code, std::int32_t index, std::int32_t subIndex,
                                     void* value, const char** pointer);
ORBI_APPLET_EXPORT std::int32_t Shad_FreeAccess(FgSdkRecord* handle, std::int32_t);
ORBI_APPLET_EXPORT std::int32_t Shad_GetAccess(FgSdkRecord* handle, std::int32_t);
ORBI_APPLET_EXPORT std::int32_t Shad_GetMaxLine(FgSdkRecord* handle, std::int32_t);
ORBI_APPLET_EXPORT std::int32_t Shad_SetFixedPatternNoiseLine(FgSdkRecord* handle, std::int32_t, std::int32_t,
                                                              std::int32_t, std::int32_t);
ORBI_APPLET_EXPORT std::int32_t Shad_SetMultValueLine(FgSdkRecord* handle, std::int32_t, std::int32_t,
                                                      std::int32_t, float);
ORBI_APPLET_EXPORT std::int32_t Shad_SetSubValueLine(FgSdkRecord* handle, std::int32_t, std::int32_t,
                                                     std::int32_t, float);
ORBI_APPLET_EXPORT std::int32_t Shad_WriteActLine(FgSdkRecord* handle, std::int32_t, std::int32_t);
// The only export without a record: it creates the wrapper that the SDK library then keeps as the
// first member of its record, and reports failure through errorOut.
ORBI_APPLET_EXPORT FgZoWrapper* Std_entry(std::int32_t boardIndex, std::int32_t* errorOut,
                                          std::int32_t flags);
}
