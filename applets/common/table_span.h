// A constant view of static rows, the one way the applet tables are handed around.
#pragma once

#include <cstddef>

namespace orbi::common {

// Built from a whole array, so that the count comes from its type.
template <typename T>
struct TableSpan {
    const T* rows;
    std::size_t count;
    constexpr const T* begin() const { return rows; }
    constexpr const T* end() const { return rows + count; }
    constexpr std::size_t size() const { return count; }
    constexpr const T& operator[](std::size_t i) const { return rows[i]; }
};

template <typename T, std::size_t N>
constexpr TableSpan<T> spanOf(const T (&rows)[N]) {
    return TableSpan<T>{rows, N};
}

}  // namespace orbi::common
