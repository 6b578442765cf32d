// The catalogue of what the SDK library may ask an applet for by name, list index or event. The
// applet model fills it once during start-up; afterwards it is only read, without a lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// An applet's own SDK parameters as its static rows give them: built once per process and shared
// by every board. The texts are the rows' own.
struct SdkParameterCatalogue {
    std::vector<const char*> names;  // list order
    std::unordered_map<std::string_view, std::int32_t> ids;
    std::unordered_map<std::string_view, const char*> descriptions;
};

struct ParameterRegistry {
    // DMA index to process; every applet serves DMA index 0 on process 0.
    std::map<std::int32_t, std::int32_t> dmaIndexTable;
    // The applet's own parameters, when its model shares them; they head the list.
    const SdkParameterCatalogue* own = nullptr;
    // Names of this board: with direct register access the "DRA_" names; they take precedence
    // over own names.
    std::map<std::string, std::int32_t, std::less<>> sdkParameterIds;
    // "DZOA_" names with the design id plus 2,000,000; not found through idOf.
    std::map<std::string, std::int32_t, std::less<>> directParameterIds;
    // The list after the own names: names of this board, then "DRA_", then "DZOA_" names.
    std::vector<std::string> sdkParameterNames;
    std::map<std::string, std::string, std::less<>> sdkParameterDescriptions;
    std::map<std::string, std::uint64_t, std::less<>> eventMasks;
    std::map<std::uint64_t, std::string> eventNames;

    std::size_t ownCount() const { return own != nullptr ? own->names.size() : 0; }
    std::size_t nameCount() const { return ownCount() + sdkParameterNames.size(); }
    // The name at a list index below nameCount().
    const char* nameAt(std::size_t index) const {
        const std::size_t owned = ownCount();
        return index < owned ? own->names[index] : sdkParameterNames[index - owned].c_str();
    }
    // The id of a listed name other than the "DZOA_" ones; false when there is none.
    bool idOf(std::string_view name, std::int32_t* id) const {
        if (const auto found = sdkParameterIds.find(name); found != sdkParameterIds.end()) {
            *id = found->second;
            return true;
        }
        if (own == nullptr) return false;
        const auto found = own->ids.find(name);
        if (found == own->ids.end()) return false;
        *id = found->second;
        return true;
    }
    // The description of a name; null when there is none.
    const char* descriptionOf(std::string_view name) const {
        if (const auto found = sdkParameterDescriptions.find(name); found != sdkParameterDescriptions.end())
            return found->second.c_str();
        if (own == nullptr) return nullptr;
        const auto found = own->descriptions.find(name);
        return found != own->descriptions.end() ? found->second : nullptr;
    }
};
