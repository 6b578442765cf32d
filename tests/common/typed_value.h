// A parameter's value as a wrapper's typed access answers it, the call behind the get export.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "framework/applet_wrapper.h"
#include "framework/value_types.h"

namespace orbi::test {

// An int32 or a double; a failed get is a test failure and gives 0.
template <typename T>
T typedValue(AppletWrapper& wrapper, std::int32_t id) {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>);
    T value{};
    const std::int32_t type = std::is_same_v<T, double> ? VALUE_TYPE_DOUBLE : VALUE_TYPE_INT32;
    EXPECT_EQ(0, wrapper.getParameterWithType(id, &value, 0, type)) << "parameter " << id;
    return value;
}

}  // namespace orbi::test
