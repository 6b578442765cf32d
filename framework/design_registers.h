// The design registers that direct register access reaches, learnt from the applet runtime once
// at start-up, so that a register access needs no further question to the runtime.
#pragma once

#include <cstdint>
#include <vector>

// The register ids that SDK ids 1,000,001 to 2,000,000 address. A register outside them cannot be
// reached, so it is neither listed nor given a node.
constexpr std::int32_t FIRST_ADDRESSABLE_REGISTER_ID = 1;
constexpr std::int32_t LAST_ADDRESSABLE_REGISTER_ID = 1000000;

inline bool registerIdAddressable(std::int32_t registerId) {
    return registerId >= FIRST_ADDRESSABLE_REGISTER_ID && registerId <= LAST_ADDRESSABLE_REGISTER_ID;
}

struct DesignRegister {
    std::int32_t id;
    std::int32_t width;  // in bits, as the runtime gives it
    bool writable;
};

// The largest value a register of that width holds; every value for 64 bits and more.
std::uint64_t registerMaximum(std::int32_t width);

class DesignRegisterTable {
public:
    // Replaces the table with the runtime's named registers of addressable id.
    void learn(void* appletHandle);
    // The register of that id, or null when the runtime lists none.
    const DesignRegister* find(std::int32_t registerId) const;

private:
    std::vector<DesignRegister> byId_;
};
