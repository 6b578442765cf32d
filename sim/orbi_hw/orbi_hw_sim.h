// Sim-only test hooks of the simulated hardware access library.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define ORBI_HW_SIM_API extern "C"
#else
#define ORBI_HW_SIM_API extern "C" __attribute__((visibility("default")))
#endif

// Boards 0 to 7 exist; an access to another board fails with ORBI_HW_SIM_ERR_NO_BOARD.
constexpr std::int32_t ORBI_HW_SIM_BOARD_COUNT = 8;
constexpr std::int32_t ORBI_HW_SIM_ERR_NO_BOARD = -1;
constexpr std::int32_t ORBI_HW_SIM_ERR_NULL_POINTER = -2;

// Every register of every board back to 0 (never written), no failure pending, counters 0.
ORBI_HW_SIM_API void orbi_hw_sim_reset(void);
// The register's value: 0 when it was written or poked since the last reset, 1 when never (the
// value is then 0), ORBI_HW_SIM_ERR_NO_BOARD or ORBI_HW_SIM_ERR_NULL_POINTER.
ORBI_HW_SIM_API std::int32_t orbi_hw_sim_peek(std::uint32_t boardIndex, std::uint32_t registerId,
                                              std::uint64_t* value);
// Sets a register as the hardware would: 0 or ORBI_HW_SIM_ERR_NO_BOARD.
ORBI_HW_SIM_API std::int32_t orbi_hw_sim_poke(std::uint32_t boardIndex, std::uint32_t registerId,
                                              std::uint64_t value);
// The next read or write returns code instead of accessing the register.
ORBI_HW_SIM_API void orbi_hw_sim_failNextAccess(std::int32_t code);
// Reads and writes made through the two functions of the interface since the last reset.
ORBI_HW_SIM_API std::int32_t orbi_hw_sim_accessCount(void);
