// The design parameters of the fixed list as a handler family writes and reads them, without
// the rest of the wrapper.
#pragma once

#include <cstdint>

#include "applets/common/design_catalogue.h"

namespace orbi::common {

class DesignPort {
public:
    // As a 32-bit unsigned value (value type 2, DMA index 0); a failure is thrown.
    virtual std::uint32_t readDesignUInt32(DesignParam param) = 0;
    virtual void writeDesignUInt32(DesignParam param, std::uint32_t value) = 0;

protected:
    DesignPort() = default;
    DesignPort(const DesignPort&) = default;
    DesignPort& operator=(const DesignPort&) = default;
    ~DesignPort() = default;
};

}  // namespace orbi::common
