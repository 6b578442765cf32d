// The SDK library's functions of the applet interface, bound by name once per wrapper.
// The first argument of each (but the two initialisations) is the SDK board handle.
#pragma once

#include <cstdint>

struct ParameterInfoNode;

extern "C" {
using Fg_getAppletId_t = std::int32_t (*)(void* sdkHandle, std::int32_t);
using Fg_setParameter_t = std::int32_t (*)(void* sdkHandle, std::int32_t, const void*, std::uint32_t);
using Fg_setParameterWithType_t = std::int32_t (*)(void* sdkHandle, std::int32_t id, const void* value,
                                                   std::uint32_t dmaIndex, std::int32_t valueType);
using Fg_getParameter_t = std::int32_t (*)(void* sdkHandle, std::int32_t, void*, std::uint32_t);
using Fg_getParameterWithType_t = std::int32_t (*)(void* sdkHandle, std::int32_t id, void* value,
                                                   std::uint32_t dmaIndex, std::int32_t valueType);
using Fg_freeParameterStringWithType_t = std::int32_t (*)(void* sdkHandle, std::int32_t id, char* text,
                                                          std::uint32_t dmaIndex, std::int32_t valueType);
using Fg_saveConfig_t = std::int32_t (*)(void* sdkHandle, const char* fileName);
using Fg_getLastPicNumberEx_t = std::int32_t (*)(void* sdkHandle, std::int32_t, std::int32_t);
using Fg_getLastPicNumberBlockingEx_t = std::int32_t (*)(void* sdkHandle, std::int32_t, std::int32_t,
                                                         std::int32_t, std::int32_t);
using Fg_FreeGrabber_t = std::int32_t (*)(void* sdkHandle);
using Fg_getLastErrorNumber_t = std::int32_t (*)(void* sdkHandle);
using Fg_getStatusEx_t = std::int32_t (*)(void* sdkHandle, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t);
using Fg_AcquireEx_t = std::int32_t (*)(void* sdkHandle, std::int32_t, std::int32_t, std::int32_t,
                                        std::int32_t);
using Fg_stopAcquireEx_t = std::int32_t (*)(void* sdkHandle, std::int32_t, std::int32_t, std::int32_t);
using Fg_getParameterInfo_t = ParameterInfoNode* (*)(void* sdkHandle, std::int32_t port);
using Fg_getParameterIdByName_t = std::int32_t (*)(void* sdkHandle, const char* path);
using Fg_InitHandleSlaveAware_t = void* (*)(const char* hapFileName, std::int32_t boardIndex,
                                            void* runtimeHandle, std::int32_t flags);
using Fg_InitHandle_t = void* (*)(const char* hapFileName, std::int32_t boardIndex, void* runtimeHandle);
// Bound for completeness, never called.
using Fg_unusedFunction_t = void (*)();
}

// The table in one list, in its order: each entry with its type and what the applet needs of it.
// Required: the typed parameter accesses cannot work without it (they answer -12 when it is null).
// Optional: its callers test it and answer -12, or it is bound for completeness and never called.
// clang-format off
#define ORBI_SDK_FUNCTIONS(X) \
    X(Fg_getAppletId, Fg_getAppletId_t, Optional) \
    X(Fg_setParameter, Fg_setParameter_t, Optional) \
    X(Fg_setParameterWithType, Fg_setParameterWithType_t, Required) \
    X(Fg_getParameter, Fg_getParameter_t, Optional) \
    X(Fg_getParameterWithType, Fg_getParameterWithType_t, Required) \
    X(Fg_freeParameterStringWithType, Fg_freeParameterStringWithType_t, Optional) \
    X(Fg_saveConfig, Fg_saveConfig_t, Optional) \
    X(Fg_loadConfig, Fg_unusedFunction_t, Optional) \
    X(Fg_Acquire, Fg_unusedFunction_t, Optional) \
    X(Fg_stopAcquire, Fg_unusedFunction_t, Optional) \
    X(Fg_getLastPicNumberEx, Fg_getLastPicNumberEx_t, Optional) \
    X(Fg_getLastPicNumberBlockingEx, Fg_getLastPicNumberBlockingEx_t, Optional) \
    X(Fg_FreeGrabber, Fg_FreeGrabber_t, Optional) \
    X(Fg_getLastErrorNumber, Fg_getLastErrorNumber_t, Optional) \
    X(Fg_getStatusEx, Fg_getStatusEx_t, Optional) \
    X(Fg_AcquireEx, Fg_AcquireEx_t, Optional) \
    X(Fg_stopAcquireEx, Fg_stopAcquireEx_t, Optional) \
    X(Fg_getParameterInfo, Fg_getParameterInfo_t, Optional) \
    X(Fg_AllocShading, Fg_unusedFunction_t, Optional) \
    X(Fg_FreeShading, Fg_unusedFunction_t, Optional) \
    X(Shad_GetMaxLine, Fg_unusedFunction_t, Optional) \
    X(Shad_SetSubValueLine, Fg_unusedFunction_t, Optional) \
    X(Shad_SetMultValueLine, Fg_unusedFunction_t, Optional) \
    X(Shad_SetFixedPatternNoiseLine, Fg_unusedFunction_t, Optional) \
    X(Shad_GetAccess, Fg_unusedFunction_t, Optional) \
    X(Shad_FreeAccess, Fg_unusedFunction_t, Optional) \
    X(Shad_WriteActLine, Fg_unusedFunction_t, Optional)
// clang-format on

// Every entry is named after the SDK function it holds; null when the SDK library lacks it.
struct FgFunctionTable {
#define ORBI_SDK_FUNCTION_ENTRY(name, type, need) type name = nullptr;
    ORBI_SDK_FUNCTIONS(ORBI_SDK_FUNCTION_ENTRY)
#undef ORBI_SDK_FUNCTION_ENTRY
};
