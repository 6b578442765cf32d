// The simulated hardware access library: one register file per board, registers of 64 bits that
// start at 0.
#include "sim/orbi_hw/orbi_hw.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "sim/orbi_hw/orbi_hw_sim.h"
#include "support/platform/double_precision.h"

namespace {

// registers maps (board, register id) to a 64-bit value. A missing key means never written since
// the last reset, and it reads as 0. pendingFailure holds at most one injected code, and accesses
// counts calls made through the two interface functions. lock guards every field.
struct Hardware {
    std::mutex lock;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint64_t> registers;
    std::optional<std::int32_t> pendingFailure;
    std::int32_t accesses = 0;
};

// One register file for the whole process, built on first use.
Hardware& hardware() {
    static Hardware hw;
    return hw;
}

bool boardExists(std::uint32_t boardIndex) {
    // ORBI_HW_SIM_BOARD_COUNT is 8, so boards 0 to 7 pass. The comparison is made as unsigned.
    return boardIndex < ORBI_HW_SIM_BOARD_COUNT;
}

// Called with the lock held: the injected failure, if one is pending.
std::optional<std::int32_t> takeFailure(Hardware& hw) {
    // The failure is cleared as it is taken, so it affects exactly one access.
    std::optional<std::int32_t> failure = hw.pendingFailure;
    hw.pendingFailure.reset();
    return failure;
}

// A counted register access under the lock: an injected failure first, then the board check, then
// what access(hw) answers.
template <typename F>
std::int32_t registerAccess(std::uint32_t boardIndex, F&& access) {
    Hardware& hw = hardware();
    std::lock_guard<std::mutex> guard(hw.lock);
    // The count goes up before any check, so injected failures, accesses to missing boards and
    // null-pointer reads are all counted. The injected failure is taken before the board check, so
    // it is used up even by an access to a board that does not exist.
    ++hw.accesses;
    if (const std::optional<std::int32_t> failure = takeFailure(hw)) {
        return *failure;
    }
    if (!boardExists(boardIndex)) {
        return ORBI_HW_SIM_ERR_NO_BOARD;
    }
    return access(hw);
}

}  // namespace

extern "C" {

std::int32_t orbi_hw_writeRegister(std::uint32_t boardIndex, std::uint32_t registerId, std::uint32_t low,
                                   std::uint32_t high) {
    return registerAccess(boardIndex, [&](Hardware& hw) -> std::int32_t {
        // The two halves join into one value: high 0x2 and low 0x1 store 0x0000000200000001.
        hw.registers[{boardIndex, registerId}] = (static_cast<std::uint64_t>(high) << 32) | low;
        return 0;
    });
}

std::int32_t orbi_hw_readRegister(std::uint32_t boardIndex, std::uint32_t registerId, std::uint64_t* value) {
    return registerAccess(boardIndex, [&](Hardware& hw) -> std::int32_t {
        // A null pointer is found only after the failure and board checks, so such a read still
        // consumes a pending failure.
        if (value == nullptr) {
            return ORBI_HW_SIM_ERR_NULL_POINTER;
        }
        const auto it = hw.registers.find({boardIndex, registerId});
        *value = it == hw.registers.end() ? 0 : it->second;
        return 0;
    });
}

void orbi_hw_sim_reset(void) {
    Hardware& hw = hardware();
    std::lock_guard<std::mutex> guard(hw.lock);
    hw.registers.clear();
    hw.pendingFailure.reset();
    hw.accesses = 0;
}

// Unlike the interface read, peek is not counted and leaves a pending failure in place. It returns
// 1 instead of 0 when the register was never set.
std::int32_t orbi_hw_sim_peek(std::uint32_t boardIndex, std::uint32_t registerId, std::uint64_t* value) {
    Hardware& hw = hardware();
    std::lock_guard<std::mutex> guard(hw.lock);
    if (!boardExists(boardIndex)) {
        return ORBI_HW_SIM_ERR_NO_BOARD;
    }
    if (value == nullptr) {
        return ORBI_HW_SIM_ERR_NULL_POINTER;
    }
    const auto it = hw.registers.find({boardIndex, registerId});
    *value = it == hw.registers.end() ? 0 : it->second;
    return it == hw.registers.end() ? 1 : 0;
}

// poke is not counted. It overwrites an existing value and creates a missing key.
std::int32_t orbi_hw_sim_poke(std::uint32_t boardIndex, std::uint32_t registerId, std::uint64_t value) {
    Hardware& hw = hardware();
    std::lock_guard<std::mutex> guard(hw.lock);
    if (!boardExists(boardIndex)) {
        return ORBI_HW_SIM_ERR_NO_BOARD;
    }
    hw.registers[{boardIndex, registerId}] = value;
    return 0;
}

void orbi_hw_sim_failNextAccess(std::int32_t code) {
    Hardware& hw = hardware();
    std::lock_guard<std::mutex> guard(hw.lock);
    // A second call before any access replaces the pending code; codes are not queued.
    hw.pendingFailure = code;
}

std::int32_t orbi_hw_sim_accessCount(void) {
    Hardware& hw = hardware();
    std::lock_guard<std::mutex> guard(hw.lock);
    return hw.accesses;
}

}  // extern "C"
