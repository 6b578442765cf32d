// The design parameters of the fixed list as a handler family writes and reads them, without
// the rest of the wrapper; and the record of what the design holds, from which a set that fails
// half-way writes back what it changed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "applets/common/design_catalogue.h"
#include "applets/common/design_record.h"
#include "applets/common/output_format_inputs.h"

namespace orbi::common {

class DesignPort : private DesignRecord::Writer {
public:
    // Record slots: one per catalogue entry, then one per output-format converter's discard flag.
    static constexpr std::size_t recordSlots = designParamCount + OutputFormatInputs::capacity;
    static constexpr std::size_t slotOf(DesignParam param) { return static_cast<std::size_t>(param); }
    static constexpr std::size_t converterSlot(std::int32_t input) {
        return designParamCount + static_cast<std::size_t>(input);
    }

    // As a 32-bit unsigned value (value type 2, DMA index 0); a failure is thrown.
    virtual std::uint32_t readDesignUInt32(DesignParam param) = 0;
    virtual void writeDesignUInt32(DesignParam param, std::uint32_t value) = 0;

    const DesignRecord& designRecord() const { return record_; }
    // What the design holds in a parameter, as the record has it.
    std::uint32_t heldUInt32(DesignParam param) const { return record_.held(slotOf(param)).asUInt32(); }

    // The span of one set (commit in setter.h): on a failure, putBack() writes back what its
    // writes changed (DesignRecord::Set).
    class Set {
    public:
        explicit Set(DesignPort& port) : port_(port), set_(port.record_) {}
        void putBack() noexcept { set_.putBack(port_); }

    private:
        DesignPort& port_;
        DesignRecord::Set set_;
    };

protected:
    DesignPort() = default;
    ~DesignPort() = default;
    DesignPort(const DesignPort&) = delete;
    DesignPort& operator=(const DesignPort&) = delete;

    // For the implementation: the record its start values go into and its writes go through.
    DesignRecord& record() { return record_; }

private:
    // One write of a held value back into the design, as a put-back makes it.
    bool writeBack(std::size_t slot, const DesignRecord::Value& value) noexcept override = 0;

    DesignRecord record_{recordSlots};
};

}  // namespace orbi::common
