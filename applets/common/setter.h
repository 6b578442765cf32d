// The setter skeleton every SDK-parameter setter follows: check what needs no change, remember the
// cached value, store the new one, write the design; a thrown code puts the old value back, and
// writes back what the set wrote, and leaves the setter only when throw-on-error is set (from the
// export), never from the start-up defaults or the configuration loader. Range refreshes run after
// the writes succeeded.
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

// Stores value in cached and runs write(); on a thrown code the previous value is put back, then
// undo() runs, and the code is raised again with throwOnError, else returned.
template <typename T, typename Write, typename Undo>
std::int32_t commitOrUndo(T& cached, T value, bool throwOnError, Write&& write, Undo&& undo) {
    T previous = std::move(cached);
    cached = std::move(value);
    try {
        write();
    } catch (...) {
        cached = std::move(previous);
        undo();
        if (throwOnError) throw;
        return errorCodeOfCurrentException();
    }
    return 0;
}

// The setter skeleton for a set whose writes leave nothing to put back.
template <typename T, typename Write>
std::int32_t commit(T& cached, T value, bool throwOnError, Write&& write) {
    return commitOrUndo(cached, std::move(value), throwOnError, std::forward<Write>(write), [] {});
}

// commit for a set that writes more than one design parameter: on a thrown code, once the old value
// is back in force, putBack() writes the values in force before the set. Of its writes, only those
// of parameters that write() got into the design go out, each tried on its own (see
// DesignPort::Writes), so that the design holds what it held before wherever it can.
template <typename T, typename Write, typename PutBack>
std::int32_t commit(DesignPort& design, T& cached, T value, bool throwOnError, Write&& write,
                    PutBack&& putBack) {
    DesignPort::Writes writes(design);
    return commitOrUndo(cached, std::move(value), throwOnError, std::forward<Write>(write),
                        [&] { writes.putBack(putBack); });
}

// A getter's out pointer: null is refused before anything is read.
template <typename T>
T& outValue(T* out) {
    if (out == nullptr) throwError(ERR_INVALID_ARGUMENT);
    return *out;
}

}  // namespace orbi::common
