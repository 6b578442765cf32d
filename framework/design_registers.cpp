/*
 * Builds a table of the applet's design registers, sorted by id, from the runtime's list, then
 * answers look-ups by id with a binary search; until learn runs, find returns null.
 */
#include "framework/design_registers.h"

#include <algorithm>

#include "framework/runtime_imports.h"

std::uint64_t registerMaximum(std::int32_t width) {
    if (width <= 0) return 0;
    // Shifting a 64-bit one by 64 or more is undefined behaviour, so wide registers take all ones;
    // a width of 8 gives 255 on the line below.
    if (width >= 64) return ~std::uint64_t{0};
    return (std::uint64_t{1} << width) - 1;
}

void DesignRegisterTable::learn(void* appletHandle) {
    std::vector<DesignRegister> registers;
    const std::int32_t count = morvik_registerCount(appletHandle);
    // Indices run from 1 through count; entries without a name, and ids outside the addressable
    // range, are left out.
    for (std::int32_t index = 1; index <= count; ++index) {
        const char* name = morvik_registerName(appletHandle, index);
        if (name == nullptr || *name == '\0') continue;
        const std::int32_t id = morvik_registerId(appletHandle, name);
        if (!registerIdAddressable(id)) continue;
        registers.push_back(DesignRegister{id, morvik_registerWidth(appletHandle, id),
                                           morvik_registerWritable(appletHandle, id) != 0});
    }
    // Sorting by id keeps the lower_bound in find correct.
    std::sort(registers.begin(), registers.end(),
              [](const DesignRegister& a, const DesignRegister& b) { return a.id < b.id; });
    byId_ = std::move(registers);
}

const DesignRegister* DesignRegisterTable::find(std::int32_t registerId) const {
    auto found = std::lower_bound(byId_.begin(), byId_.end(), registerId,
                                  [](const DesignRegister& r, std::int32_t id) { return r.id < id; });
    return found != byId_.end() && found->id == registerId ? &*found : nullptr;
}
