// Marks a symbol as exported from a shared library; everything else stays hidden
// (-fvisibility=hidden on ELF, no export without dllexport on Windows).
#pragma once

#if defined(_WIN32)
#define ORBI_EXPORT __declspec(dllexport)
#else
#define ORBI_EXPORT __attribute__((visibility("default")))
#endif
