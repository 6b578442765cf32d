// The setter skeleton every SDK-parameter setter follows: check what needs no change, remember the
// cached value, store the new one, write the design; a thrown code puts the old value back, writes
// back from the design's record what the set changed there, and leaves the setter only when
// throw-on-error is set (from the export), never from the start-up defaults or the configuration
// loader. Range refreshes run after the writes succeeded.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "applets/common/design_port.h"
#include "framework/error_codes.h"

namespace orbi::common {

// A refused value: raised with throwOnError, else returned with nothing changed.
inline std::int32_t refuse(std::int32_t code, bool throwOnError) {
    if (throwOnError) throwError(code);
    return code;
}

// A check that reads the design (or what follows from it) failed before anything changed.
inline std::int32_t refuseCurrent(bool throwOnError) {
    return refuse(errorCodeOfCurrentException(), throwOnError);
}

// Limit minus what is used, 0 when nothing is left.
constexpr std::uint32_t room(std::uint64_t limit, std::uint64_t used) {
    return used < limit ? static_cast<std::uint32_t>(limit - used) : 0;
}

// Also false for not-a-number, so a double range test never lets one through.
template <typename T>
constexpr bool within(T value, T low, T high) {
    return value >= low && value <= high;
}

template <typename T>
constexpr bool oneOf(T value, std::initializer_list<T> accepted) {
    for (T a : accepted) {
        if (a == value) return true;
    }
    return false;
}

// Stores value in cached and runs write() as one set of the design's record. On a thrown code the
// previous value is put back, restoreState() puts back what else the set changed beside the design
// (it writes nothing), the design parameters the set changed are written back from the record, and
// the code is raised again with throwOnError, else returned.
template <typename T, typename Write, typename RestoreState>
std::int32_t commitRestoring(DesignPort& design, T& cached, T value, bool throwOnError, Write&& write,
                             RestoreState&& restoreState) {
    DesignPort::Set set(design);
    T previous = std::move(cached);
    cached = std::move(value);
    try {
        write();
    } catch (...) {
        cached = std::move(previous);
        restoreState();
        set.putBack();
        if (throwOnError) throw;
        return errorCodeOfCurrentException();
    }
    return 0;
}

// The setter skeleton: commitRestoring for a set that changes nothing but its cached value and the
// design.
template <typename T, typename Write>
std::int32_t commit(DesignPort& design, T& cached, T value, bool throwOnError, Write&& write) {
    return commitRestoring(design, cached, std::move(value), throwOnError, std::forward<Write>(write), [] {});
}

// A getter's out pointer: null is refused before anything is read.
template <typename T>
T& outValue(T* out) {
    if (out == nullptr) throwError(ERR_INVALID_ARGUMENT);
    return *out;
}

}  // namespace orbi::common
