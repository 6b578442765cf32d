// The inputs of the design's output-format selector as start-up read them. None until start-up
// has read them.
#pragma once

#include <cstdint>

#include "applets/common/design_info.h"

// One input of the design's output-format selector.
struct OutputFormatInput {
    std::int32_t formatCode;
    std::int32_t bits;
    bool convert;
    // Design id of the converter's discard enable; 0 without converter or when the design lacks it.
    std::int32_t trashEnableId;
};

namespace orbi::common {

class OutputFormatInputs {
public:
    static constexpr std::int32_t capacity = 16;

    // ERR_INTERNAL as readOutputFormatInputs; the inputs read before a failure stay.
    void read(DesignStrings& design) { readOutputFormatInputs(design, count_, maxBits_, inputs_, capacity); }
    std::int32_t count() const { return count_; }
    // An input below count().
    const OutputFormatInput& input(std::int32_t index) const { return inputs_[index]; }
    // The selector's output word width in bits.
    std::int32_t maxBits() const { return maxBits_; }

private:
    std::int32_t count_ = 0;
    std::int32_t maxBits_ = 0;
    OutputFormatInput inputs_[capacity] = {};
};

}  // namespace orbi::common
