// The names that follow from an applet's name: its logger's and its HAP file's. They are built at
// compile time and live as long as the library, since the SDK and the runtime keep the pointers.
#pragma once

#include <cstddef>

namespace orbi::common {

template <std::size_t N>  // N counts the name's terminating zero
struct AppletNames {
    static constexpr char LOGGER_PREFIX[] = "orbi.wrapper.";
    static constexpr char HAP_SUFFIX[] = ".hap";

    char applet[N]{};
    char logger[sizeof LOGGER_PREFIX - 1 + N]{};
    char hapFile[N - 1 + sizeof HAP_SUFFIX]{};

    constexpr explicit AppletNames(const char (&name)[N]) {
        std::size_t end = 0;
        for (std::size_t i = 0; i + 1 < N; ++i) applet[i] = name[i];
        for (std::size_t i = 0; i + 1 < sizeof LOGGER_PREFIX; ++i) logger[end++] = LOGGER_PREFIX[i];
        for (std::size_t i = 0; i + 1 < N; ++i) logger[end++] = name[i];
        end = 0;
        for (std::size_t i = 0; i + 1 < N; ++i) hapFile[end++] = name[i];
        for (std::size_t i = 0; i + 1 < sizeof HAP_SUFFIX; ++i) hapFile[end++] = HAP_SUFFIX[i];
    }
};

}  // namespace orbi::common
