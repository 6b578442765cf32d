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

// Every entry is named after the SDK function it holds; null when the SDK library lacks it.
struct FgFunctionTable {
    Fg_getAppletId_t Fg_getAppletId = nullptr;
    Fg_setParameter_t Fg_setParameter = nullptr;
    Fg_setParameterWithType_t Fg_setParameterWithType = nullptr;
    Fg_getParameter_t Fg_getParameter = nullptr;
    Fg_getParameterWithType_t Fg_getParameterWithType = nullptr;
    Fg_freeParameterStringWithType_t Fg_freeParameterStringWithType = nullptr;
    Fg_saveConfig_t Fg_saveConfig = nullptr;
    Fg_unusedFunction_t Fg_loadConfig = nullptr;
    Fg_unusedFunction_t Fg_Acquire = nullptr;
    Fg_unusedFunction_t Fg_stopAcquire = nullptr;
    Fg_getLastPicNumberEx_t Fg_getLastPicNumberEx = nullptr;
    Fg_getLastPicNumberBlockingEx_t Fg_getLastPicNumberBlockingEx = nullptr;
    Fg_FreeGrabber_t Fg_FreeGrabber = nullptr;
    Fg_getLastErrorNumber_t Fg_getLastErrorNumber = nullptr;
    Fg_getStatusEx_t Fg_getStatusEx = nullptr;
    Fg_AcquireEx_t Fg_AcquireEx = nullptr;
    Fg_stopAcquireEx_t Fg_stopAcquireEx = nullptr;
    Fg_getParameterInfo_t Fg_getParameterInfo = nullptr;
    Fg_unusedFunction_t Fg_AllocShading = nullptr;
    Fg_unusedFunction_t Fg_FreeShading = nullptr;
    Fg_unusedFunction_t Shad_GetMaxLine = nullptr;
    Fg_unusedFunction_t Shad_SetSubValueLine = nullptr;
    Fg_unusedFunction_t Shad_SetMultValueLine = nullptr;
    Fg_unusedFunction_t Shad_SetFixedPatternNoiseLine = nullptr;
    Fg_unusedFunction_t Shad_GetAccess = nullptr;
    Fg_unusedFunction_t Shad_FreeAccess = nullptr;
    Fg_unusedFunction_t Shad_WriteActLine = nullptr;
};
