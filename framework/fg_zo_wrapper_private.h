// The private state of one wrapper: the bound SDK library, the board and runtime handles, the
// parameter-information table and the last error.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/fg_zo_wrapper.h"
#include "framework/sdk_functions.h"
#include "framework/xml_document_cache.h"

struct FgZoWrapperPrivate {
    explicit FgZoWrapperPrivate(std::int32_t portCount);
    ~FgZoWrapperPrivate();
    FgZoWrapperPrivate(const FgZoWrapperPrivate&) = delete;
    FgZoWrapperPrivate& operator=(const FgZoWrapperPrivate&) = delete;

    std::unique_ptr<FgFunctionTable> functions;
    void* sdkHandle = nullptr;
    std::int32_t boardIndex = 0;
    // Released by the destructor once set.
    void* appletHandle = nullptr;
    // Given back by the destructor once set.
    void* sdkLibrary = nullptr;
    Fg_InitHandleSlaveAware_t Fg_InitHandleSlaveAware = nullptr;
    Fg_InitHandle_t Fg_InitHandle = nullptr;
    Fg_getParameterIdByName_t Fg_getParameterIdByName = nullptr;
    // Second binding, used only right after a failed board initialisation.
    Fg_getLastErrorNumber_t Fg_getLastErrorNumber = nullptr;
    std::unique_ptr<ParameterInfoTable> parameterInfo;
    XmlDocumentCache xmlDocuments;
    LastErrorHolder lastError;
};
