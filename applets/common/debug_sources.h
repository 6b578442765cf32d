// The design's debug sources as start-up read them: where a test image can be injected (and, for
// an inject monitor, the output watched). None until start-up has read them.
#pragma once

#include <cstdint>

#include "applets/common/design_info.h"
#include "framework/error_codes.h"

// One debug source of the design.
struct DebugSourceRecord {
    std::int32_t kind;  // 0 "Inject", 1 "InjectMonitor"
    char name[128];
    char path[128];
};

namespace orbi::common {

class DebugSources {
public:
    static constexpr std::int32_t capacity = 16;

    // ERR_INTERNAL as readDebugSources; the records read before a failure stay.
    void read(DesignStrings& design) { readDebugSources(design, count_, records_, capacity); }
    // The records read, never more than there is room for.
    std::int32_t count() const { return count_ < capacity ? count_ : capacity; }
    // ERR_INTERNAL for an index beyond the records read.
    const DebugSourceRecord& record(std::int32_t index) const {
        if (index < 0 || index >= count()) throwError(ERR_INTERNAL);
        return records_[index];
    }

private:
    std::int32_t count_ = 0;
    DebugSourceRecord records_[capacity] = {};
};

}  // namespace orbi::common
