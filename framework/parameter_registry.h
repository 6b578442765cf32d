// The catalogue of what the SDK library may ask an applet for by name, list index or event. The
// applet model fills it once during start-up; afterwards it is only read, without a lock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct ParameterRegistry {
    // DMA index to process; every applet serves DMA index 0 on process 0.
    std::map<std::int32_t, std::int32_t> dmaIndexTable;
    // The applet's own names and, with direct register access, the "DRA_" names.
    std::map<std::string, std::int32_t, std::less<>> sdkParameterIds;
    // "DZOA_" names with the design id plus 2,000,000; not found through sdkParameterIds.
    std::map<std::string, std::int32_t, std::less<>> directParameterIds;
    // The parameter list, by list index: own names, then "DRA_", then "DZOA_" names.
    std::vector<std::string> sdkParameterNames;
    std::map<std::string, std::string, std::less<>> sdkParameterDescriptions;
    std::map<std::string, std::uint64_t, std::less<>> eventMasks;
    std::map<std::uint64_t, std::string> eventNames;
};
