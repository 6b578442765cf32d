// A board of the simulated SDK library opened straight on an applet's design, without the applet
// library: the floor against which the benchmarks measure the exports and the start-up.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "bench/opens.h"
#include "sim/morvik/morvik.h"
#include "sim/tavrin5/tavrin5.h"

namespace orbi::bench {

struct RawBoard {
    void* runtime = nullptr;
    void* sdk = nullptr;
};

// Opens <applet>.hap of the working folder as the given board; throws when the SDK library refuses.
inline RawBoard openRawBoard(const std::string& applet, std::int32_t board) {
    const std::string hapFile = opened(applet) + ".hap";
    std::ifstream hap(hapFile, std::ios::binary);
    const std::string design((std::istreambuf_iterator<char>(hap)), std::istreambuf_iterator<char>());
    RawBoard raw;
    raw.runtime = morvik_openImage(design.data(), static_cast<std::uint32_t>(design.size()), 1);
    raw.sdk = Fg_InitHandle(hapFile.c_str(), board, raw.runtime);
    if (raw.sdk == nullptr) throw std::runtime_error(applet + ": raw board did not open");
    return raw;
}

inline void closeRawBoard(const RawBoard& raw) {
    Fg_FreeGrabber(raw.sdk);
    morvik_release(raw.runtime);
}

}  // namespace orbi::bench
