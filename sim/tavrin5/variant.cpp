// A variant of the SDK library that lacks some of its functions, for testing how an applet library
// binds an SDK library without them. Every function it has forwards to the one SDK library, so the
// journal and the test control see the calls. Which functions are left out is chosen at build time:
// TAVRIN5_OMIT_SLAVE_AWARE, TAVRIN5_OMIT_INIT (both initialisations), TAVRIN5_OMIT_LAST_ERROR.
#include <cstdint>

#include "sim/tavrin5/parameter_node.h"
#include "support/export.h"
#include "support/platform/os.h"

namespace {

void* sdkLibrary() {
    static void* const module = [] {
        std::uint32_t code = 0;
        std::string text;
        return orbi::os::loadLibrary((std::string("tavrin5") + orbi::os::libraryExtension()).c_str(), &code,
                                     &text);
    }();
    return module;
}

template <typename F>
F real(const char* name) {
    return reinterpret_cast<F>(orbi::os::findSymbol(sdkLibrary(), name));
}

}  // namespace

// result and params are parts of a type, which cannot be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FORWARD(result, name, params, args)                       \
    extern "C" ORBI_EXPORT result name params {                   \
        static const auto target = real<result(*) params>(#name); \
        return target args;                                       \
    }
// NOLINTEND(bugprone-macro-parentheses)

using Node = tavrin5::ParameterInfoNode;
using i32 = std::int32_t;
using u32 = std::uint32_t;

#if !defined(TAVRIN5_OMIT_SLAVE_AWARE) && !defined(TAVRIN5_OMIT_INIT)
FORWARD(void*, Fg_InitHandleSlaveAware, (const char* a, i32 b, void* c, i32 d), (a, b, c, d))
#endif
#if !defined(TAVRIN5_OMIT_INIT)
FORWARD(void*, Fg_InitHandle, (const char* a, i32 b, void* c), (a, b, c))
#endif
#if !defined(TAVRIN5_OMIT_LAST_ERROR)
FORWARD(i32, Fg_getLastErrorNumber, (void* h), (h))
#endif
FORWARD(i32, Fg_getParameterIdByName, (void* h, const char* a), (h, a))
FORWARD(i32, Fg_setParameterWithType, (void* h, i32 a, const void* b, u32 c, i32 d), (h, a, b, c, d))
FORWARD(i32, Fg_getParameterWithType, (void* h, i32 a, void* b, u32 c, i32 d), (h, a, b, c, d))
FORWARD(i32, Fg_freeParameterStringWithType, (void* h, i32 a, char* b, u32 c, i32 d), (h, a, b, c, d))
FORWARD(Node*, Fg_getParameterInfo, (void* h, i32 a), (h, a))
FORWARD(i32, Fg_saveConfig, (void* h, const char* a), (h, a))
FORWARD(i32, Fg_getAppletId, (void* h, i32 a), (h, a))
FORWARD(i32, Fg_getStatusEx, (void* h, i32 a, i32 b, i32 c, i32 d), (h, a, b, c, d))
FORWARD(i32, Fg_AcquireEx, (void* h, i32 a, i32 b, i32 c, i32 d), (h, a, b, c, d))
FORWARD(i32, Fg_stopAcquireEx, (void* h, i32 a, i32 b, i32 c), (h, a, b, c))
FORWARD(i32, Fg_getLastPicNumberEx, (void* h, i32 a, i32 b), (h, a, b))
FORWARD(i32, Fg_getLastPicNumberBlockingEx, (void* h, i32 a, i32 b, i32 c, i32 d), (h, a, b, c, d))
FORWARD(i32, Fg_FreeGrabber, (void* h), (h))
FORWARD(i32, Fg_setParameter, (void* h, i32 a, const void* b, u32 c), (h, a, b, c))
FORWARD(i32, Fg_getParameter, (void* h, i32 a, void* b, u32 c), (h, a, b, c))
FORWARD(i32, Fg_loadConfig, (void* h, const char* a), (h, a))
FORWARD(i32, Fg_Acquire, (void* h, i32 a, i32 b), (h, a, b))
FORWARD(i32, Fg_stopAcquire, (void* h, i32 a), (h, a))
FORWARD(void*, Fg_AllocShading, (void* h, i32 a, i32 b), (h, a, b))
FORWARD(i32, Fg_FreeShading, (void* h, void* a), (h, a))
FORWARD(i32, Shad_GetMaxLine, (void* h, i32 a), (h, a))
FORWARD(i32, Shad_SetSubValueLine, (void* h, i32 a, i32 b, i32 c, float d), (h, a, b, c, d))
FORWARD(i32, Shad_SetMultValueLine, (void* h, i32 a, i32 b, i32 c, float d), (h, a, b, c, d))
FORWARD(i32, Shad_SetFixedPatternNoiseLine, (void* h, i32 a, i32 b, i32 c, i32 d), (h, a, b, c, d))
FORWARD(i32, Shad_GetAccess, (void* h, i32 a), (h, a))
FORWARD(i32, Shad_FreeAccess, (void* h, i32 a), (h, a))
FORWARD(i32, Shad_WriteActLine, (void* h, i32 a, i32 b), (h, a, b))
