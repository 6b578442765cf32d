// The design parameters of the fixed list as a handler family writes and reads them, without
// the rest of the wrapper; and what a set that fails half-way needs to write back what it wrote.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "applets/common/design_catalogue.h"

namespace orbi::common {

class DesignPort {
public:
    // As a 32-bit unsigned value (value type 2, DMA index 0); a failure is thrown.
    virtual std::uint32_t readDesignUInt32(DesignParam param) = 0;
    virtual void writeDesignUInt32(DesignParam param, std::uint32_t value) = 0;

    // The parameters that the writes of a set got into the design, from its start on, so that
    // putting the set back writes those and no others (commit in setter.h). A set started within
    // another (a setter that calls one) notes into the same log, from its own start.
    class Writes {
    public:
        explicit Writes(DesignPort& port) : port_(port), from_(port.written_.count) { ++port.written_.open; }
        ~Writes() {
            if (--port_.written_.open == 0) port_.written_.count = 0;
        }
        Writes(const Writes&) = delete;
        Writes& operator=(const Writes&) = delete;

        // Runs putBack, which writes the values in force before the set: each write of a
        // parameter noted since the start is tried on its own, a failed one keeps what the set
        // wrote; every other write is left out. Nothing putBack throws leaves it.
        template <typename PutBack>
        void putBack(PutBack&& putBack) noexcept {
            const std::size_t outer = port_.written_.puttingBackFrom;
            port_.written_.puttingBackFrom = from_;
            try {
                putBack();
            } catch (...) {
                // What is left keeps what the set wrote.
            }
            port_.written_.puttingBackFrom = outer;
        }

    private:
        DesignPort& port_;
        std::size_t from_;
    };

protected:
    DesignPort() = default;
    DesignPort(const DesignPort&) = default;
    DesignPort& operator=(const DesignPort&) = default;
    ~DesignPort() = default;

    // For the implementation's writes: whether a set is being put back, whether a write of param
    // belongs to it, and that a write went through.
    bool puttingBack() const { return written_.puttingBackFrom != NOT_PUTTING_BACK; }
    bool writtenBySetPutBack(DesignParam param) const {
        const auto first = written_.params.begin() + static_cast<std::ptrdiff_t>(written_.puttingBackFrom);
        const auto last = written_.params.begin() + static_cast<std::ptrdiff_t>(written_.count);
        return written_.count == written_.params.size() || std::find(first, last, param) != last;
    }
    void noteWritten(DesignParam param) {
        if (written_.open != 0 && written_.count < written_.params.size())
            written_.params[written_.count++] = param;
    }

private:
    static constexpr std::size_t NOT_PUTTING_BACK = static_cast<std::size_t>(-1);
    struct WrittenLog {
        // A full log no longer tells: putting back then writes everything.
        std::array<DesignParam, 64> params{};
        std::size_t count = 0;
        std::size_t open = 0;
        std::size_t puttingBackFrom = NOT_PUTTING_BACK;
    };
    WrittenLog written_;
};

}  // namespace orbi::common
