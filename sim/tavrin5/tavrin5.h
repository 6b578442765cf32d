// The functions of the simulated SDK library that the applet libraries bind by name. The board
// handle is an opaque pointer; every function but the two initialisations takes it first.
#pragma once

#include <cstdint>

#include "sim/tavrin5/parameter_node.h"
#include "support/export.h"

extern "C" {
// The returned pointer is the address of a Board, which later calls match by address. A pending
// tavrin5_sim_failNextInit makes this or Fg_InitHandle return null, whichever is called first.
ORBI_EXPORT void* Fg_InitHandleSlaveAware(const char* hapFileName, std::int32_t boardIndex,
                                          void* runtimeHandle, std::int32_t flags);
ORBI_EXPORT void* Fg_InitHandle(const char* hapFileName, std::int32_t boardIndex, void* runtimeHandle);
// With a null board it reads the error number of the last refused initialisation; after a forced
// call result it reads that result's lastError.
ORBI_EXPORT std::int32_t Fg_getLastErrorNumber(void* board);
// Design parameters get ids from kFirstDesignId up; lower ids are the SDK library's own
// parameters.
ORBI_EXPORT std::int32_t Fg_getParameterIdByName(void* board, const char* path);
// Journalled as TAVRIN5_SIM_WRITE. For value type 0x1000 the value points to a
// ParameterArrayAccess, for 0x1002 to a LutElement; a rule from tavrin5_sim_failAccess can replace
// the answer.
ORBI_EXPORT std::int32_t Fg_setParameterWithType(void* board, std::int32_t id, const void* value,
                                                 std::uint32_t dmaIndex, std::int32_t valueType);
// Journalled as TAVRIN5_SIM_READ. With value type 22 the string comes from State::handOut and
// counts in tavrin5_sim_handedOutStringCount until it is given back.
ORBI_EXPORT std::int32_t Fg_getParameterWithType(void* board, std::int32_t id, void* value,
                                                 std::uint32_t dmaIndex, std::int32_t valueType);
// Gives back a string from a type-22 read; a pointer the simulation did not hand out answers
// TAVRIN5_SIM_ERR_NOT_HANDED_OUT.
ORBI_EXPORT std::int32_t Fg_freeParameterStringWithType(void* board, std::int32_t id, char* text,
                                                        std::uint32_t dmaIndex, std::int32_t valueType);
// The nodes follow the fixed ParameterInfoNode layout, so an applet library reads them just as it
// would the real library's tree.
ORBI_EXPORT tavrin5::ParameterInfoNode* Fg_getParameterInfo(void* board, std::int32_t port);
// This and the calls below can have their result forced with tavrin5_sim_setCallResult until
// tavrin5_sim_reset; such calls are journalled as TAVRIN5_SIM_CALL.
ORBI_EXPORT std::int32_t Fg_saveConfig(void* board, const char* fileName);
ORBI_EXPORT std::int32_t Fg_getAppletId(void* board, std::int32_t);
ORBI_EXPORT std::int32_t Fg_getStatusEx(void* board, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
ORBI_EXPORT std::int32_t Fg_AcquireEx(void* board, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
ORBI_EXPORT std::int32_t Fg_stopAcquireEx(void* board, std::int32_t, std::int32_t, std::int32_t);
ORBI_EXPORT std::int32_t Fg_getLastPicNumberEx(void* board, std::int32_t, std::int32_t);
ORBI_EXPORT std::int32_t Fg_getLastPicNumberBlockingEx(void* board, std::int32_t, std::int32_t, std::int32_t,
                                                       std::int32_t);
// Closes the handle, which lowers tavrin5_sim_openBoardCount.
ORBI_EXPORT std::int32_t Fg_FreeGrabber(void* board);

// Bound by the applet libraries but never called: each answers TAVRIN5_SIM_ERR_NOT_AVAILABLE (null
// from Fg_AllocShading).
ORBI_EXPORT std::int32_t Fg_setParameter(void* board, std::int32_t, const void*, std::uint32_t);
ORBI_EXPORT std::int32_t Fg_getParameter(void* board, std::int32_t, void*, std::uint32_t);
ORBI_EXPORT std::int32_t Fg_loadConfig(void* board, const char*);
ORBI_EXPORT std::int32_t Fg_Acquire(void* board, std::int32_t, std::int32_t);
ORBI_EXPORT std::int32_t Fg_stopAcquire(void* board, std::int32_t);
ORBI_EXPORT void* Fg_AllocShading(void* board, std::int32_t, std::int32_t);
ORBI_EXPORT std::int32_t Fg_FreeShading(void* board, void*);
ORBI_EXPORT std::int32_t Shad_GetMaxLine(void* board, std::int32_t);
ORBI_EXPORT std::int32_t Shad_SetSubValueLine(void* board, std::int32_t, std::int32_t, std::int32_t, float);
ORBI_EXPORT std::int32_t Shad_SetMultValueLine(void* board, std::int32_t, std::int32_t, std::int32_t, float);
ORBI_EXPORT std::int32_t Shad_SetFixedPatternNoiseLine(void* board, std::int32_t, std::int32_t, std::int32_t,
                                                       std::int32_t);
ORBI_EXPORT std::int32_t Shad_GetAccess(void* board, std::int32_t);
ORBI_EXPORT std::int32_t Shad_FreeAccess(void* board, std::int32_t);
ORBI_EXPORT std::int32_t Shad_WriteActLine(void* board, std::int32_t, std::int32_t);
}

namespace tavrin5 {
// Design-parameter ids count from here, clear of the SDK library's own parameter ids.
constexpr std::int32_t kFirstDesignId = 100001;
}  // namespace tavrin5
