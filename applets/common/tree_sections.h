// The two switchable sections of a parameter-information tree, port 0, the same in both applet
// models: the "Direct Register Access" category from the runtime's registers and the "Direct ZO
// Access" category copied from the SDK library's own tree. Every node is filed in the node index
// under port 0 and its id.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/applet_wrapper.h"
#include "framework/parameter_info.h"

namespace orbi::common {

// What the tree needs of the applet runtime's register queries.
class RegisterQueries {
public:
    virtual ~RegisterQueries() = default;
    virtual std::int32_t count() = 0;
    virtual const char* name(std::int32_t index) = 0;  // index counted from 1; null when it has none
    virtual std::int32_t id(const char* name) = 0;
    virtual std::int32_t width(std::int32_t id) = 0;
    virtual bool writable(std::int32_t id) = 0;
};

// The largest value of a register of that many bits (all bits set, 64 at most); 0 for no bits.
std::uint64_t registerMaximum(std::int32_t width);

void buildRegisterSection(ParameterInfoTable& table, ParameterNodeIndex& index, RegisterQueries& registers);

// directParameterIds: "DZOA_" + path -> design id + 2,000,000; sdkRoot: the first top-level node
// of the SDK library's own tree, or null.
void buildDirectParameterSection(ParameterInfoTable& table, ParameterNodeIndex& index,
                                 const std::map<std::string, std::int32_t, std::less<>>& directParameterIds,
                                 const ParameterInfoNode* sdkRoot);

// The registers of a started wrapper's applet image, through the applet runtime.
class RuntimeRegisters : public RegisterQueries {
public:
    explicit RuntimeRegisters(void* appletHandle) : handle_(appletHandle) {}
    std::int32_t count() override;
    const char* name(std::int32_t index) override;
    std::int32_t id(const char* name) override;
    std::int32_t width(std::int32_t id) override;
    bool writable(std::int32_t id) override;

private:
    void* handle_;
};

}  // namespace orbi::common
