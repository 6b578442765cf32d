// Every target computes a double as an IEEE double: each operation rounds to 53 bits. A target
// whose double arithmetic keeps excess precision (the x87 unit of 32-bit x86 without SSE2 code)
// would put tick counts, roundings and limit tests elsewhere than every other build, so it does
// not build.
#pragma once

#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0,
              "doubles are evaluated with excess precision (FLT_EVAL_METHOD != 0): on 32-bit x86, "
              "compile with -msse2 -mfpmath=sse so that every result rounds as on the other targets");
