// The lookup tables as the design took them, channel after channel (the grey design has one larger
// table), and the staging buffer where new contents are put together before the design takes them
// (lut_tables.h). Both are kept with the board, so that no table change allocates them again, and
// take memory only once used, zeroed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "applets/common/lut_profile.h"
#include "framework/error_codes.h"
#include "framework/lazy_buffer.h"

namespace orbi::common {

class LutStore {
public:
    static constexpr std::size_t capacity = 65536;

    explicit LutStore(const LutShape& shape) : shape_(shape) {}

    // The table of a channel; a channel the deliverable does not have is ERR_INVALID_ARGUMENT.
    std::int32_t* table(std::int32_t channel) {
        if (channel < 0 || channel >= shape_.channels) throwError(ERR_INVALID_ARGUMENT);
        return tables_.data() + static_cast<std::ptrdiff_t>(channel) * shape_.entries();
    }
    // Room for every channel's table.
    std::int32_t* staging() { return staging_.data(); }
    bool allocated() const { return tables_.allocated() || staging_.allocated(); }

private:
    const LutShape& shape_;
    orbi::memory::LazyBuffer<std::int32_t, capacity> tables_;
    orbi::memory::LazyBuffer<std::int32_t, capacity> staging_;
};

}  // namespace orbi::common
