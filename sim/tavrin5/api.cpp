// The functions of the simulated SDK library that the applet libraries bind. Every call that an
// applet library makes is journalled; no exception leaves a function.
#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <new>
#include <string>

#include "sim/morvik/morvik_sim.h"
#include "sim/orbi_hw/orbi_hw_sim.h"
#include "sim/tavrin5/access.h"
#include "sim/tavrin5/hardware.h"
#include "sim/tavrin5/state.h"
#include "sim/tavrin5/tavrin5.h"

using tavrin5::Board;
using tavrin5::State;
using tavrin5::state;

namespace {

// Builds the journal's argument text: numbers joined by commas with no spaces, e.g. {3, -1, 0}
// gives "3,-1,0" and an empty list gives "".
std::string joined(std::initializer_list<long long> values) {
    std::string text;
    for (long long v : values) {
        text += (text.empty() ? "" : ",") + std::to_string(v);
    }
    return text;
}

// Runs body with the lock held; exhausted memory becomes TAVRIN5_SIM_ERR_NO_MEMORY, anything else
// thrown TAVRIN5_SIM_ERR_BAD_VALUE.
template <typename F>
std::int32_t locked(F&& body) {
    // The guard lives inside the try, so it is released before either handler runs, and the
    // handlers touch no state.
    try {
        std::lock_guard<std::mutex> guard(state().lock);
        return body(state());
    } catch (const std::bad_alloc&) {
        return TAVRIN5_SIM_ERR_NO_MEMORY;
    } catch (...) {
        return TAVRIN5_SIM_ERR_BAD_VALUE;
    }
}

// A journalled call on a board: the forced result when a test set one, else what answer gives.
template <typename F>
std::int32_t boardCall(const char* function, void* handle, const std::string& arguments, F&& answer) {
    // An unknown handle runs neither the forced result nor answer; it is still journalled, with a
    // null board and TAVRIN5_SIM_ERR_BAD_HANDLE.
    return locked([&](State& s) {
        Board* board = s.find(handle);
        std::int32_t result = TAVRIN5_SIM_ERR_BAD_HANDLE;
        if (board != nullptr) {
            // Forced results are looked up by function name alone, so one entry applies to every
            // board, and its lastError can differ from its result.
            const auto forced = s.callResults.find(function);
            if (forced != s.callResults.end()) {
                result = forced->second.result;
                board->lastError = forced->second.lastError;
            } else {
                result = answer(*board);
                // Only negative results count as errors; a positive answer such as
                // Fg_getAppletId's 1877 leaves lastError at 0.
                board->lastError = result < 0 ? result : 0;
            }
        }
        s.record(TAVRIN5_SIM_CALL, board, function, 0, 0, result, arguments);
        return result;
    });
}

// Unlike locked, the lock is taken outside the try, so the catch handlers can still set initError
// under it. Returns the new board as the handle, or null with s.initError set for
// Fg_getLastErrorNumber(nullptr).
void* initHandle(const char* function, const char* hapFileName, std::int32_t boardIndex, void* runtimeHandle,
                 const std::string& arguments) {
    std::lock_guard<std::mutex> guard(state().lock);
    State& s = state();
    try {
        Board* board = nullptr;
        std::int32_t error = TAVRIN5_SIM_ERR_INIT_FAILED;
        const char* text = nullptr;
        std::uint32_t size = 0;
        // A pending failure is used up by one init call: that call fails with the code, and the
        // next one runs normally.
        if (s.pendingInitFailure) {
            error = *s.pendingInitFailure;
            s.pendingInitFailure.reset();
        } else if (hapFileName == nullptr) {
            error = TAVRIN5_SIM_ERR_BAD_VALUE;
        } else if (boardIndex >= 0 && boardIndex < ORBI_HW_SIM_BOARD_COUNT &&
                   morvik_sim_designText(runtimeHandle, &text, &size) == 0) {
            std::string why;
            const std::optional<morvik::Design> design = morvik::parseDesign(text, size, &why);
            // Running out of memory while parsing becomes TAVRIN5_SIM_ERR_NO_MEMORY through the
            // handler below; any other parse failure falls through to TAVRIN5_SIM_ERR_INIT_FAILED.
            if (!design && why == morvik::kOutOfMemory) throw std::bad_alloc();
            if (design) {
                auto created = std::make_unique<Board>(static_cast<std::uint32_t>(boardIndex), *design);
                // Serials only increase, so strings handed out for a freed board never match a
                // later board that gets the same address.
                created->serial = s.nextBoardSerial++;
                // Journalled before it is filed, so that a failing journal leaves no board behind.
                s.boards.reserve(s.boards.size() + 1);
                s.record(TAVRIN5_SIM_CALL, created.get(), function, 0, 0, 0, arguments);
                s.initError = 0;
                board = created.get();
                // The capacity reserved before journalling means this push_back does not
                // reallocate, so a board that was journalled is always filed.
                s.boards.push_back(std::move(created));
                return board;
            }
        }
        s.initError = error;
        s.record(TAVRIN5_SIM_CALL, nullptr, function, 0, 0, error, arguments);
        return nullptr;
    } catch (const std::bad_alloc&) {
        s.initError = TAVRIN5_SIM_ERR_NO_MEMORY;
        return nullptr;
    } catch (...) {
        s.initError = TAVRIN5_SIM_ERR_BAD_VALUE;
        return nullptr;
    }
}

// A typed get or set (kind TAVRIN5_SIM_READ or TAVRIN5_SIM_WRITE), journalled with the value it
// moved. access(state, board, parameter, commit, shown) reads or writes the value; when a test
// injected a failure it runs with commit false, only to describe what a write would have written.
template <typename F>
std::int32_t typedCall(std::int32_t kind, void* handle, std::int32_t id, std::uint32_t dmaIndex,
                       std::int32_t valueType, F&& access) {
    return locked([&](State& s) {
        Board* board = s.find(handle);
        tavrin5::Parameter* p = board ? board->byId(id) : nullptr;
        // An unknown id is journalled as "#" and the number, e.g. id 7 becomes "#7".
        const std::string name = p ? p->name : "#" + std::to_string(id);
        std::string shown;
        std::int32_t result = TAVRIN5_SIM_ERR_BAD_HANDLE;
        if (board == nullptr) {
        } else if (p == nullptr) {
            result = TAVRIN5_SIM_ERR_UNKNOWN_PARAMETER;
        } else if (const std::optional<std::int32_t> injected = s.injectedFailure(name, kind, !p->own)) {
            // With commit false, a write still decodes the value into shown but stores nothing; a
            // read returns at once, so shown stays empty.
            access(s, *board, *p, false, &shown);
            result = *injected;
        } else if (p->own && dmaIndex != 0) {
            result = TAVRIN5_SIM_ERR_BAD_DMA;
        } else {
            result = access(s, *board, *p, true, &shown);
        }
        if (board != nullptr) {
            // Unlike boardCall, lastError takes the raw result here.
            board->lastError = result;
        }
        // The journal gets the value type, the DMA index and the shown text, so a rejected or
        // injected call still records what the caller passed.
        s.record(kind, board, name, valueType, dmaIndex, result, shown);
        return result;
    });
}

// Always returns null, even when a test forced a result; the code is only visible through the
// journal and lastError.
void* notAvailablePointer(const char* function, void* handle) {
    boardCall(function, handle, "", [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
    return nullptr;
}

}  // namespace

extern "C" {

void* Fg_InitHandleSlaveAware(const char* hapFileName, std::int32_t boardIndex, void* runtimeHandle,
                              std::int32_t flags) {
    // The flags go only into the journal, e.g. "a.hap,0,1"; initialisation is the same as
    // Fg_InitHandle.
    return initHandle("Fg_InitHandleSlaveAware", hapFileName, boardIndex, runtimeHandle,
                      std::string(hapFileName ? hapFileName : "(null)") + "," + joined({boardIndex, flags}));
}

void* Fg_InitHandle(const char* hapFileName, std::int32_t boardIndex, void* runtimeHandle) {
    return initHandle("Fg_InitHandle", hapFileName, boardIndex, runtimeHandle,
                      std::string(hapFileName ? hapFileName : "(null)") + "," + joined({boardIndex}));
}

// A null handle reports the last init error, and an unknown non-null handle reports
// TAVRIN5_SIM_ERR_BAD_HANDLE. This call does not change lastError.
std::int32_t Fg_getLastErrorNumber(void* handle) {
    return locked([&](State& s) {
        Board* board = s.find(handle);
        const std::int32_t result = handle == nullptr ? s.initError
                                    : board           ? board->lastError
                                                      : TAVRIN5_SIM_ERR_BAD_HANDLE;
        s.record(TAVRIN5_SIM_CALL, board, "Fg_getLastErrorNumber", 0, 0, result, "");
        return result;
    });
}

std::int32_t Fg_getParameterIdByName(void* handle, const char* path) {
    return locked([&](State& s) {
        Board* board = s.find(handle);
        std::int32_t result = TAVRIN5_SIM_ERR_BAD_HANDLE;
        if (board != nullptr) {
            const tavrin5::Parameter* p = path ? board->byName(path) : nullptr;
            // Unknown paths and frame-grabber parameters both give 0, so frame-grabber parameters
            // are reachable only by their fixed ids, e.g. 600.
            result = p && !p->own ? p->id : 0;
        }
        s.record(TAVRIN5_SIM_CALL, board, "Fg_getParameterIdByName", 0, 0, result, path ? path : "(null)");
        return result;
    });
}

std::int32_t Fg_setParameterWithType(void* handle, std::int32_t id, const void* value, std::uint32_t dmaIndex,
                                     std::int32_t valueType) {
    return typedCall(
        TAVRIN5_SIM_WRITE, handle, id, dmaIndex, valueType,
        [&](State&, Board& board, tavrin5::Parameter& p, bool commit, std::string* shown) -> std::int32_t {
            const std::int32_t result = tavrin5::writeParameter(p, value, valueType, commit, shown);
            // The board reacts only to a committed write that succeeded, never to an injected
            // failure.
            if (result == 0 && commit) tavrin5::reactToWrite(board, p);
            return result;
        });
}

std::int32_t Fg_getParameterWithType(void* handle, std::int32_t id, void* value, std::uint32_t dmaIndex,
                                     std::int32_t valueType) {
    return typedCall(
        TAVRIN5_SIM_READ, handle, id, dmaIndex, valueType,
        [&](State& s, Board& board, tavrin5::Parameter& p, bool commit, std::string* shown) -> std::int32_t {
            // When a failure is injected, nothing is written into value and no string is handed
            // out.
            if (!commit) return 0;
            const tavrin5::HandOut handOut = [&](const std::string& text) {
                // The text is registered together with the board and id;
                // Fg_freeParameterStringWithType later checks both.
                return s.handOut(&board, id, text);
            };
            return tavrin5::readParameter(p, value, valueType, handOut, shown);
        });
}

std::int32_t Fg_freeParameterStringWithType(void* handle, std::int32_t id, char* text, std::uint32_t dmaIndex,
                                            std::int32_t valueType) {
    return boardCall(
        "Fg_freeParameterStringWithType", handle, joined({id, dmaIndex, valueType}), [&](Board& board) {
            if (valueType != tavrin5::VALUE_TYPE_STRING_ALLOCATED) {
                return TAVRIN5_SIM_ERR_WRONG_TYPE;
            }
            // This runs inside boardCall, where locked already holds the lock.
            State& s = state();
            const auto it = s.strings.find(text);
            if (it == s.strings.end() || it->second.boardSerial != board.serial || it->second.id != id) {
                return TAVRIN5_SIM_ERR_NOT_HANDED_OUT;
            }
            // After erasing, a second free of the same pointer gets
            // TAVRIN5_SIM_ERR_NOT_HANDED_OUT.
            delete[] it->first;
            s.strings.erase(it);
            return 0;
        });
}

tavrin5::ParameterInfoNode* Fg_getParameterInfo(void* handle, std::int32_t port) {
    tavrin5::ParameterInfoNode* root = nullptr;
    boardCall("Fg_getParameterInfo", handle, joined({port}), [&](Board& board) {
        // Only port 0 has a tree. It belongs to the board, and root stays null when a forced
        // result skips this lambda.
        root = port == 0 ? board.tree->root() : nullptr;
        return root ? 0 : TAVRIN5_SIM_ERR_BAD_VALUE;
    });
    return root;
}

std::int32_t Fg_saveConfig(void* handle, const char* fileName) {
    // No file is written; only a null name fails.
    return boardCall("Fg_saveConfig", handle, fileName ? fileName : "(null)",
                     [&](Board&) { return fileName ? 0 : TAVRIN5_SIM_ERR_BAD_VALUE; });
}

std::int32_t Fg_getAppletId(void* handle, std::int32_t a) {
    // The applet id is fixed whatever the argument.
    return boardCall("Fg_getAppletId", handle, joined({a}), [](Board&) { return 1877; });
}

std::int32_t Fg_getStatusEx(void* handle, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return boardCall("Fg_getStatusEx", handle, joined({a, b, c, d}), [](Board&) { return 0; });
}

std::int32_t Fg_AcquireEx(void* handle, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return boardCall("Fg_AcquireEx", handle, joined({a, b, c, d}), [](Board&) { return 0; });
}

std::int32_t Fg_stopAcquireEx(void* handle, std::int32_t a, std::int32_t b, std::int32_t c) {
    return boardCall("Fg_stopAcquireEx", handle, joined({a, b, c}), [](Board&) { return 0; });
}

std::int32_t Fg_getLastPicNumberEx(void* handle, std::int32_t a, std::int32_t b) {
    return boardCall("Fg_getLastPicNumberEx", handle, joined({a, b}), [](Board&) { return 0; });
}

// A blocking wait that the picture asked for (the first argument) has arrived.
std::int32_t Fg_getLastPicNumberBlockingEx(void* handle, std::int32_t a, std::int32_t b, std::int32_t c,
                                           std::int32_t d) {
    // Returns the requested picture number at once, as if it had already arrived; a forced result
    // replaces it.
    return boardCall("Fg_getLastPicNumberBlockingEx", handle, joined({a, b, c, d}),
                     [&](Board&) { return a; });
}

// Does not use boardCall: the board is erased, so no lastError is kept. A forced result changes
// only the return value, and the board is removed anyway.
std::int32_t Fg_FreeGrabber(void* handle) {
    return locked([&](State& s) {
        Board* board = s.find(handle);
        std::int32_t result = TAVRIN5_SIM_ERR_BAD_HANDLE;
        if (board != nullptr) {
            const auto forced = s.callResults.find("Fg_FreeGrabber");
            result = forced != s.callResults.end() ? forced->second.result : 0;
        }
        // Journalled before the erase, so the board pointer is still valid while it is recorded;
        // afterwards the handle is unknown.
        s.record(TAVRIN5_SIM_CALL, board, "Fg_FreeGrabber", 0, 0, result, "");
        for (auto it = s.boards.begin(); it != s.boards.end(); ++it) {
            if (it->get() == board) {
                s.boards.erase(it);
                break;
            }
        }
        return result;
    });
}

// The untyped and shading calls below only journal their name, with no arguments, and answer
// TAVRIN5_SIM_ERR_NOT_AVAILABLE.
std::int32_t Fg_setParameter(void* handle, std::int32_t, const void*, std::uint32_t) {
    return boardCall("Fg_setParameter", handle, "", [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
std::int32_t Fg_getParameter(void* handle, std::int32_t, void*, std::uint32_t) {
    return boardCall("Fg_getParameter", handle, "", [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
std::int32_t Fg_loadConfig(void* handle, const char*) {
    return boardCall("Fg_loadConfig", handle, "", [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
std::int32_t Fg_Acquire(void* handle, std::int32_t, std::int32_t) {
    return boardCall("Fg_Acquire", handle, "", [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
std::int32_t Fg_stopAcquire(void* handle, std::int32_t) {
    return boardCall("Fg_stopAcquire", handle, "", [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
void* Fg_AllocShading(void* handle, std::int32_t, std::int32_t) {
    return notAvailablePointer("Fg_AllocShading", handle);
}
std::int32_t Fg_FreeShading(void* handle, void*) {
    return boardCall("Fg_FreeShading", handle, "", [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
std::int32_t Shad_GetMaxLine(void* handle, std::int32_t) {
    return boardCall("Shad_GetMaxLine", handle, "", [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
std::int32_t Shad_SetSubValueLine(void* handle, std::int32_t, std::int32_t, std::int32_t, float) {
    return boardCall("Shad_SetSubValueLine", handle, "",
                     [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
std::int32_t Shad_SetMultValueLine(void* handle, std::int32_t, std::int32_t, std::int32_t, float) {
    return boardCall("Shad_SetMultValueLine", handle, "",
                     [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
std::int32_t Shad_SetFixedPatternNoiseLine(void* handle, std::int32_t, std::int32_t, std::int32_t,
                                           std::int32_t) {
    return boardCall("Shad_SetFixedPatternNoiseLine", handle, "",
                     [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
std::int32_t Shad_GetAccess(void* handle, std::int32_t) {
    return boardCall("Shad_GetAccess", handle, "", [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
std::int32_t Shad_FreeAccess(void* handle, std::int32_t) {
    return boardCall("Shad_FreeAccess", handle, "", [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}
std::int32_t Shad_WriteActLine(void* handle, std::int32_t, std::int32_t) {
    return boardCall("Shad_WriteActLine", handle, "", [](Board&) { return TAVRIN5_SIM_ERR_NOT_AVAILABLE; });
}

}  // extern "C"
