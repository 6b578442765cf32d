/*
 * Builds an applet's registry of SDK parameters and events at start-up. buildParameterRegistry
 * runs the steps in order: the environment switch that marks design paths, the shared catalogue of
 * the profile's own rows, direct-register names, switched-on design paths and event masks. The
 * helpers reach the SDK library and the runtime only through RegistrySources. The marking runs
 * first so that the keys it writes are among those the later scan of the settings section reads.
 * The catalogue is cached per row list for the process, and every registry points at it.
 */
#include "applets/common/parameter_registry.h"

#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/parameter_info.h"
#include "support/ini_settings.h"

namespace orbi::common {

namespace {

// Marks every design parameter of the SDK library's tree as switched on in the settings store
// (memory only): categories are followed through their children and along the top-level chain,
// which ends at the first top-level node that is not a category.
void markEveryDesignParameter(const ParameterInfoNode* root, tools::IniSettings& settings,
                              const std::string& section) {
    if (root == nullptr) return;
    // An explicit stack instead of recursion. Visit order does not matter, since each hit only
    // writes one settings key.
    std::vector<const ParameterInfoNode*> work{root};
    while (!work.empty()) {
        const ParameterInfoNode* node = work.back();
        work.pop_back();
        // Children and chained nodes are pushed only when they are categories, so only a
        // non-category root reaches this line; it ends the walk at once.
        if (node->kind != NODE_CATEGORY) continue;
        const CategoryBlock& category = node->value.category;
        // A category with a nonzero count but no children array is skipped rather than read.
        for (std::int32_t i = 0; i < category.childCount && category.children != nullptr; ++i) {
            const ParameterInfoNode* child = category.children[i];
            if (child == nullptr) continue;
            if (child->kind == NODE_CATEGORY) {
                work.push_back(child);
            } else if (isDirectDesignKind(child->kind) && child->name != nullptr) {
                // The key has the form section::name, the same form switchedOnDesignPaths reads
                // back.
                settings.set(section + "::" + child->name, "On");
            }
        }
        const ParameterInfoNode* next = node->nextTopLevel;
        if (next != nullptr && next->kind == NODE_CATEGORY) work.push_back(next);
    }
}

// The paths of the settings section that are switched on and that the design knows, in byte order.
std::vector<std::pair<std::string, std::int32_t>> switchedOnDesignPaths(tools::IniSettings& settings,
                                                                        const std::string& section,
                                                                        RegistrySources& sources) {
    std::vector<std::pair<std::string, std::int32_t>> paths;
    for (const std::string& key : settings.keysOfSection(section)) {
        const std::string value = settings.get(section + "::" + key);
        if (!tools::switchOn(value)) continue;
        // Keys whose id designIdFound rejects are dropped without a log line, so a stale settings
        // entry does no harm.
        const std::int32_t id = sources.designIdByName(key.c_str());
        if (::designIdFound(id)) paths.emplace_back(key, id);
    }
    return paths;
}

void registerEvents(ParameterRegistry& registry, TableSpan<EventRow> events, RegistrySources& sources) {
    std::vector<std::string> names;
    std::vector<std::uint32_t> types;
    // A name's position in this list is its event bit; for example, the event at index 3 gets mask
    // 1 << 3 = 8.
    for (std::int32_t j = 0; j < maxDesignEvents; ++j) {
        std::string name;
        std::uint32_t type = 0;
        if (!sources.designEvent(j, &name, &type)) break;
        names.push_back(std::move(name));
        types.push_back(type);
    }

    for (std::size_t j = 0; j < names.size(); ++j) {
        // Only type-1 events are registered under their design name. Events of other types still
        // hold their index in names, so an EventRow below can still map to them.
        if (types[j] != 1) continue;
        const std::uint64_t mask = std::uint64_t{1} << j;
        registry.eventMasks[names[j]] = mask;
        registry.eventNames[mask] = names[j];
    }

    // The design's paths share long prefixes, so rows find their event by hash, not by comparing
    // each path with every name; a name listed twice stands for its first index.
    std::unordered_map<std::string_view, std::size_t> indexByName(names.size());
    // The string_view keys point into names, which is not changed after this point, so they stay
    // valid while the map is used.
    for (std::size_t j = 0; j < names.size(); ++j) indexByName.emplace(names[j], j);
    for (const EventRow& row : events) {
        const auto found = indexByName.find(row.designPath);
        if (found != indexByName.end()) {
            const std::uint64_t mask = std::uint64_t{1} << found->second;
            registry.eventMasks[row.sdkName] = mask;
            // A row sharing a mask with a type-1 event replaces that event's reverse entry, so
            // eventNames then gives the SDK name.
            registry.eventNames[mask] = row.sdkName;
        } else {
            // A design path the design lacks is only logged; the row gets no mask and the build
            // goes on.
            sources.logAtLevel4([&row] {
                return std::string("cannot retrieve event id for internal event: '") + row.designPath + "'";
            });
        }
    }
}

}  // namespace

const SdkParameterCatalogue& sdkParameterCatalogue(const CoreProfile& profile) {
    // By the profile's list of row groups: static rows, so the address names them for the process.
    static std::mutex mutex;
    // The key is the address and count of the profile's group list, so profiles built on the same
    // static list share one catalogue.
    static std::map<std::pair<const TableSpan<SdkParameterRow>*, std::size_t>,
                    std::unique_ptr<const SdkParameterCatalogue>>
        built;
    // The lock is held through the build, so concurrent first calls build the catalogue once.
    const std::lock_guard<std::mutex> guard(mutex);
    std::unique_ptr<const SdkParameterCatalogue>& slot =
        built[{profile.sdkParameters.rows, profile.sdkParameters.count}];
    if (slot == nullptr) {
        auto catalogue = std::make_unique<SdkParameterCatalogue>();
        catalogue->names.reserve(sdkParameterCount(profile));
        forEachSdkParameter(profile, [&](const SdkParameterRow& row) {
            catalogue->names.push_back(row.name);
            // For a name listed twice, names keeps both entries while the id and description maps
            // keep the later row.
            catalogue->ids[row.name] = row.id;
            catalogue->descriptions[row.name] = row.description;
        });
        slot = std::move(catalogue);
    }
    // Entries are never erased and map nodes do not move, so the returned reference stays valid
    // for the process.
    return *slot;
}

bool isDirectDesignKind(std::int32_t kind) {
    switch (kind) {
        case NODE_UINT32:
        case NODE_ENUMERATION:
        case NODE_STRING:
        case NODE_DOUBLE:
        case NODE_UINT64:
        case NODE_INT32:
        case NODE_INT64:
            return true;
        default:
            return false;
    }
}

std::size_t sdkParameterCount(const CoreProfile& profile) {
    std::size_t count = 0;
    for (const TableSpan<SdkParameterRow>& group : profile.sdkParameters) count += group.count;
    return count;
}

void buildParameterRegistry(ParameterRegistry& registry, const CoreProfile& profile,
                            TableSpan<EventRow> events, bool directRegisterAccess,
                            tools::IniSettings& settings, const std::string& moduleBaseName,
                            RegistrySources& sources) {
    if (::environmentSwitchOn("ORBI_ENABLE_DZOA")) {
        markEveryDesignParameter(sources.sdkParameterTree(), settings, moduleBaseName);
    }

    registry.dmaIndexTable[0] = 0;
    registry.own = &sdkParameterCatalogue(profile);

    if (directRegisterAccess) {
        const std::int32_t count = sources.registerCount();
        for (std::int32_t i = 1; i <= count; ++i) {
            const std::string registerName = sources.registerName(i);
            if (registerName.empty()) continue;  // the tree has no node for it either
            const std::int32_t registerId = sources.registerId(registerName.c_str());
            if (!registerIdAddressable(registerId)) continue;  // its id would route elsewhere
            const std::string name = directRegisterPrefix + registerName;
            // The id is offset by DIRECT_REGISTER_ID_BASE into the direct-register range; for
            // example, register id 7 becomes DIRECT_REGISTER_ID_BASE + 7 under the name DRA_ plus
            // the register name.
            registry.sdkParameterIds[name] = registerId + DIRECT_REGISTER_ID_BASE;
            registry.sdkParameterNames.push_back(name);
        }
    }

    // These come after the registers, so sdkParameterNames lists direct registers first, then
    // DZOA_ paths.
    for (const auto& [path, id] : switchedOnDesignPaths(settings, moduleBaseName, sources)) {
        const std::string name = directParameterPrefix + path;
        registry.directParameterIds[name] = id + DIRECT_PARAMETER_ID_BASE;
        registry.sdkParameterNames.push_back(name);
    }

    registerEvents(registry, events, sources);
}

}  // namespace orbi::common
