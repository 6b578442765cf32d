/*
 * Models an applet on the framework's AppletWrapper interface from a static table of five SDK
 * parameters and two events, each tied to a path in the design. The start-up steps fill the name
 * and id registry, look up a design id for each table entry, build the parameter-information tree
 * and write one default; naming a step in PROBE_OUT_OF_MEMORY_STEP makes that step throw
 * std::bad_alloc. A get or set enters with an SDK id, finds its table entry through parameterOf,
 * checks the value type against the entry's form and goes on to the design through designId.
 * resolveDesignParameterIds must run before any design access, and initParameterRegistry before
 * buildParameterInfo for the direct category to appear. Failures leave as a thrown int32 code.
 */
#include "tests/e2e/probe/probe_applet.h"

#include <cmath>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "framework/error_codes.h"
#include "framework/runtime_imports.h"
#include "framework/value_types.h"
#include "support/logging.h"
#include "support/platform/os.h"

namespace {

// Each entry holds the SDK name, SDK id, form, writability and design path; parametersById and
// nodeIndex file entries under these ids. setTable reaches the table entry by position, so
// FG_PROBE_TABLE must stay the fifth entry.
const ProbeParameter probeParameters[] = {
    {"FG_PROBE_WIDTH", 100, ProbeForm::Int32, true, "Device1_Process0_Probe_Width"},
    {"FG_PROBE_GAIN", 101, ProbeForm::Double, true, "Device1_Process0_Probe_Gain"},
    {"FG_PROBE_STATUS", 102, ProbeForm::Int32, false, "Device1_Process0_Probe_Status"},
    {"FG_PROBE_LABEL", 103, ProbeForm::String, true, "Device1_Process0_Probe_Label"},
    {"FG_PROBE_TABLE", 104, ProbeForm::UInt32Array, true, "Device1_Process0_Probe_Table"},
};

// Each pair gives an SDK alias to a design event, matched by design path; an alias with no
// matching design event is logged and gets no mask.
const ProbeEvent probeEvents[] = {
    {"FG_PROBE_FRAME", "Device1_Process0_Probe_Frame"},
    {"FG_PROBE_MISSING", "Device1_Process0_Probe_Missing"},
};

// Caps the event scan: each event's mask is 1 shifted left by its index, so 64 keeps the shift
// inside a uint64.
constexpr std::int32_t maxEvents = 64;

// Turns a failed value-type check into ERR_INVALID_ARGUMENT, thrown as an int32 like every other
// failure in this file.
void requireType(bool accepted) {
    if (!accepted) {
        throw std::int32_t{ERR_INVALID_ARGUMENT};
    }
}

// Passes any nonzero design result on unchanged as the thrown code, so the caller sees the
// design's own error.
void requireSuccess(std::int32_t result) {
    if (result != 0) {
        throw result;
    }
}

// Only an exact match with the step name throws; an unset variable or another name does nothing.
// For example, a value of "buildParameterInfo" makes that step alone fail.
void runOutOfMemoryIfNamed(const char* step) {
    const std::optional<std::string> named = orbi::os::getEnv(PROBE_OUT_OF_MEMORY_STEP);
    if (named && *named == step) {
        throw std::bad_alloc();
    }
}

}  // namespace

// The DRA switch is read only here, so changing ORBI_ENABLE_DRA after construction does not affect
// this wrapper. The map keeps pointers into the static table, which outlive the wrapper.
ProbeWrapper::ProbeWrapper(std::int32_t portCount) : AppletWrapper(portCount) {
    enableDirectRegisterAccess = environmentSwitchOn("ORBI_ENABLE_DRA");
    for (const ProbeParameter& parameter : probeParameters) {
        parametersById[parameter.id] = &parameter;
    }
}

orbi::tools::logging::Logger* ProbeWrapper::logger() {
    return cachedLogger(appletLogger, "orbi.wrapper.Probelet");
}

// Configuration files carry nothing for the probe: loading reports success without reading, and
// saving writes nothing.
bool ProbeWrapper::loadParameters(Fg_ConfigFileParser*) {
    return true;
}

void ProbeWrapper::saveParameters(Fg_ConfigFileParser*) {}

void ProbeWrapper::initParameterRegistry() {
    runOutOfMemoryIfNamed("initParameterRegistry");
    registry.dmaIndexTable[0] = 0;
    // Names go in table order, so name index 0 is FG_PROBE_WIDTH and the five probe names come
    // before any DRA or direct entry.
    for (const ProbeParameter& parameter : probeParameters) {
        registry.sdkParameterIds[parameter.name] = parameter.id;
        registry.sdkParameterNames.push_back(parameter.name);
        registry.sdkParameterDescriptions[parameter.name] = std::string("probe ") + parameter.name;
    }
    // Register names are filed as "DRA_" plus the register name, with the register id offset by
    // DIRECT_REGISTER_ID_BASE. Indices run from 1 to count inclusive; null names and ids that
    // registerIdAddressable rejects are skipped.
    if (enableDirectRegisterAccess) {
        const std::int32_t count = morvik_registerCount(appletHandle());
        for (std::int32_t index = 1; index <= count; ++index) {
            const char* name = morvik_registerName(appletHandle(), index);
            if (name == nullptr) {
                continue;
            }
            const std::int32_t registerId = morvik_registerId(appletHandle(), name);
            if (!registerIdAddressable(registerId)) {
                continue;
            }
            const std::string listName = std::string("DRA_") + name;
            registry.sdkParameterIds[listName] = registerId + DIRECT_REGISTER_ID_BASE;
            registry.sdkParameterNames.push_back(listName);
        }
    }
    // The direct parameter goes into directParameterIds, not sdkParameterIds, under an id offset
    // by DIRECT_PARAMETER_ID_BASE, and its name is appended last. It is added only when the design
    // has the path.
    const std::int32_t directId = sdkGetParameterIdByName(PROBE_DIRECT_PATH);
    if (designIdFound(directId)) {
        const std::string listName = std::string("DZOA_") + PROBE_DIRECT_PATH;
        registry.directParameterIds[listName] = directId + DIRECT_PARAMETER_ID_BASE;
        registry.sdkParameterNames.push_back(listName);
    }

    // Counts events up to the first null record or 64, whichever comes first; an event after a gap
    // in the indices is never seen.
    std::int32_t eventCount = 0;
    while (eventCount < maxEvents && morvik_eventByIndex(appletHandle(), eventCount) != nullptr) {
        ++eventCount;
    }
    for (std::int32_t index = 0; index < eventCount; ++index) {
        const DesignEventRecord* record = morvik_eventByIndex(appletHandle(), index);
        // Only records of type 1 are filed under their design name, with mask 1 shifted by the
        // index; a type-1 record at index 2 gets mask 4.
        if (record != nullptr && record->type == 1) {
            registry.eventMasks[record->name] = std::uint64_t{1} << index;
            registry.eventNames[std::uint64_t{1} << index] = record->name;
        }
    }
    // An alias takes the mask of the first design record with its path, whatever that record's
    // type. Its name then overwrites the design name in eventNames for that mask, so a lookup by
    // mask returns the alias.
    for (const ProbeEvent& event : probeEvents) {
        bool found = false;
        for (std::int32_t index = 0; index < eventCount && !found; ++index) {
            const DesignEventRecord* record = morvik_eventByIndex(appletHandle(), index);
            if (record != nullptr && std::strcmp(record->name, event.designPath) == 0) {
                registry.eventMasks[event.sdkName] = std::uint64_t{1} << index;
                registry.eventNames[std::uint64_t{1} << index] = event.sdkName;
                found = true;
            }
        }
        // A missing event is logged and start-up goes on.
        if (!found) {
            logAt(4, [&] {
                return std::string("cannot retrieve event id for internal event: '") + event.designPath + "'";
            });
        }
    }
}

// A path the design lacks is stored as 0 so that every entry has a map value; designId checks it
// again with designIdFound before any use.
void ProbeWrapper::resolveDesignParameterIds() {
    runOutOfMemoryIfNamed("resolveDesignParameterIds");
    for (const ProbeParameter& parameter : probeParameters) {
        const std::int32_t id = sdkGetParameterIdByName(parameter.designPath);
        designParameterIds[&parameter] = designIdFound(id) ? id : 0;
    }
}

// Builds one "Probe" category with one node per table entry, filed in nodeIndex under process 0
// and the SDK id. Writable entries get access 7 and read-only ones 1. The Int32 form is shown as a
// UInt32 node with range 16 to 4096.
void ProbeWrapper::buildParameterInfo() {
    runOutOfMemoryIfNamed("buildParameterInfo");
    ParameterInfoTable& table = parameterInfoTable();
    ParameterInfoNode* category = table.addCategory(0, nullptr, "Probe");
    for (const ProbeParameter& parameter : probeParameters) {
        const std::int32_t access = parameter.writable ? 7 : 1;
        ParameterInfoNode* node = nullptr;
        switch (parameter.form) {
            case ProbeForm::Int32:
                node = table.addUInt32(category, parameter.name, parameter.name, 16, 4096, 1, access, 1, 1,
                                       "pixel", parameter.id, 0);
                break;
            case ProbeForm::Double:
                node = table.addDouble(category, parameter.name, parameter.name, 0.0, 8.0, 0.0, access, 1, 1,
                                       "", parameter.id, 0);
                break;
            case ProbeForm::String:
                node = table.addString(category, parameter.name, parameter.name, "", access, 1, 1, nullptr,
                                       parameter.id, 0);
                break;
            case ProbeForm::UInt32Array:
                node = table.addUInt32Array(category, parameter.name, parameter.name, PROBE_TABLE_SIZE, 0,
                                            65535, 1, access, 1, 1, nullptr, parameter.id, 0);
                break;
        }
        nodeIndex.file(0, parameter.id, node);
    }
    // The direct category depends on directParameterIds, which initParameterRegistry fills; each
    // entry becomes a UInt64 node spanning the full 64-bit range.
    if (!registry.directParameterIds.empty()) {
        ParameterInfoNode* direct = table.addCategory(0, nullptr, "Direct ZO Access");
        for (const auto& [name, id] : registry.directParameterIds) {
            nodeIndex.file(0, id,
                           table.addUInt64(direct, name.c_str(), name.c_str(), 0, ~std::uint64_t{0}, 1, 7, 1,
                                           1, "", id, 0));
        }
    }
    // The register walk repeats the one in initParameterRegistry but without the
    // registerIdAddressable filter. Registers wider than 32 bits get a full-range UInt64 node, the
    // rest a UInt32 node up to 0xFFFFFFFF; writable registers get access 3, others 1.
    if (enableDirectRegisterAccess) {
        ParameterInfoNode* registers = table.addCategory(0, nullptr, "Direct Register Access");
        const std::int32_t count = morvik_registerCount(appletHandle());
        for (std::int32_t index = 1; index <= count; ++index) {
            const char* name = morvik_registerName(appletHandle(), index);
            if (name == nullptr) {
                continue;
            }
            const std::int32_t registerId = morvik_registerId(appletHandle(), name);
            const std::int32_t access = morvik_registerWritable(appletHandle(), registerId) != 0 ? 3 : 1;
            const std::string listName = std::string("DRA_") + name;
            const std::int32_t id = registerId + DIRECT_REGISTER_ID_BASE;
            ParameterInfoNode* node = morvik_registerWidth(appletHandle(), registerId) > 32
                                          ? table.addUInt64(registers, listName.c_str(), listName.c_str(), 0,
                                                            ~std::uint64_t{0}, 1, access, 1, 1, "", id, 0)
                                          : table.addUInt32(registers, listName.c_str(), listName.c_str(), 0,
                                                            0xFFFFFFFFu, 1, access, 1, 1, "", id, 0);
            nodeIndex.file(0, id, node);
        }
    }
}

// Apart from the out-of-memory hook, reads nothing.
void ProbeWrapper::readDesignInfo() {
    runOutOfMemoryIfNamed("readDesignInfo");
}

void ProbeWrapper::applyDefaultParameters() {
    runOutOfMemoryIfNamed("applyDefaultParameters");
    // Defaults go through the setters; a rejected one leaves the design as it is.
    try {
        const std::int32_t width = PROBE_DEFAULT_WIDTH;
        // Id 100 is FG_PROBE_WIDTH. The default goes through the full setter on DMA index 0, so a
        // design id that was never found or a design refusal throws an int32 that is swallowed
        // here. std::bad_alloc is not caught.
        setSdkParameter(100, &width, 0, VALUE_TYPE_INT32);
    } catch (std::int32_t) {
    }
}

// The process is checked before the id, so an unknown id on another process is reported as a
// process error; both cases throw ERR_INVALID_ARGUMENT. direction is used only in the log text.
const ProbeParameter& ProbeWrapper::parameterOf(std::int32_t id, std::uint32_t dmaIndex,
                                                const char* direction) {
    const std::int32_t process = processOfDmaIndex(dmaIndex);
    if (process != 0) {
        logAt(4, [&] {
            return std::string("trying to ") + direction + " SDK parameter '" + std::to_string(id) +
                   "' on unknown process " + std::to_string(process) + "!";
        });
        throw std::int32_t{ERR_INVALID_ARGUMENT};
    }
    auto found = parametersById.find(id);
    if (found == parametersById.end()) {
        logAt(4, [&] {
            return std::string("trying to ") + direction + " unknown SDK parameter '" + std::to_string(id) +
                   "' on process 0!";
        });
        throw std::int32_t{ERR_INVALID_ARGUMENT};
    }
    return *found->second;
}

// Throws ERR_INTERNAL, not ERR_INVALID_ARGUMENT, when resolveDesignParameterIds has not run or
// found no design id; this separates a design gap from a caller mistake.
std::int32_t ProbeWrapper::designId(const ProbeParameter& parameter) const {
    auto found = designParameterIds.find(&parameter);
    if (found == designParameterIds.end() || !designIdFound(found->second)) {
        throw std::int32_t{ERR_INTERNAL};
    }
    return found->second;
}

// Design writes and reads always use DMA index 0, whatever index the SDK call carried.
void ProbeWrapper::writeDesign(const ProbeParameter& parameter, const void* value, std::int32_t valueType) {
    requireSuccess(sdkSetParameterWithType(designId(parameter), value, 0, valueType));
}

void ProbeWrapper::readDesign(const ProbeParameter& parameter, void* value, std::int32_t valueType) {
    requireSuccess(sdkGetParameterWithType(designId(parameter), value, 0, valueType));
}

void ProbeWrapper::setSdkParameter(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                                   std::int32_t valueType) {
    const ProbeParameter& parameter = parameterOf(id, dmaIndex, "set");
    // Writability is checked before the value type, so a set on a read-only parameter reports
    // ERR_NOT_AVAILABLE whatever type it passes.
    if (!parameter.writable) {
        logAt(4, [&] {
            return std::string("trying to set read-only SDK parameter '") + parameter.name +
                   "' on process 0!";
        });
        throw std::int32_t{ERR_NOT_AVAILABLE};
    }
    switch (parameter.form) {
        case ProbeForm::Int32: {
            // INT32 and UINT32 are both accepted, and the 4 bytes are copied bit for bit, so -1
            // reaches the design as 0xFFFFFFFF. Range checks are left to the design.
            requireType(valueType == VALUE_TYPE_INT32 || valueType == VALUE_TYPE_UINT32);
            std::uint32_t design = 0;
            std::memcpy(&design, value, 4);
            writeDesign(parameter, &design, VALUE_TYPE_UINT32);
            break;
        }
        case ProbeForm::Double: {
            requireType(valueType == VALUE_TYPE_DOUBLE);
            double design = 0;
            std::memcpy(&design, value, sizeof design);
            // NaN and infinities are refused here with ERR_OUT_OF_RANGE before the design sees
            // them.
            if (!std::isfinite(design)) {
                throw std::int32_t{ERR_OUT_OF_RANGE};
            }
            writeDesign(parameter, &design, VALUE_TYPE_DOUBLE);
            break;
        }
        case ProbeForm::String:
            requireType(valueType == VALUE_TYPE_STRING);
            writeDesign(parameter, value, VALUE_TYPE_STRING);
            break;
        case ProbeForm::UInt32Array:
            // setTable does its own type check, because the array forms take a block or element
            // descriptor, not a plain value.
            setTable(value, valueType);
            break;
    }
}

void ProbeWrapper::getSdkParameter(std::int32_t id, void* value, std::uint32_t dmaIndex,
                                   std::int32_t valueType) {
    // No writability check on reads, so read-only parameters can be read.
    const ProbeParameter& parameter = parameterOf(id, dmaIndex, "get");
    switch (parameter.form) {
        case ProbeForm::Int32: {
            // Any scalar type with a nonzero width except double is accepted, but only the first 4
            // bytes of value are written; the rest of a wider buffer is left as it was.
            requireType(scalarValueWidth(valueType) != 0 && valueType != VALUE_TYPE_DOUBLE);
            std::uint32_t design = 0;
            readDesign(parameter, &design, VALUE_TYPE_UINT32);
            std::memcpy(value, &design, 4);
            break;
        }
        case ProbeForm::Double: {
            requireType(valueType == VALUE_TYPE_DOUBLE);
            readDesign(parameter, value, VALUE_TYPE_DOUBLE);
            break;
        }
        case ProbeForm::String: {
            requireType(valueType == VALUE_TYPE_STRING || valueType == VALUE_TYPE_STRING_ALLOCATED);
            // The buffer starts zeroed and its last byte is forced to NUL, so a design string that
            // fills it still ends. It is then either handed out as an allocated copy or copied
            // into the caller's buffer.
            char text[STRING_PARAMETER_SIZE] = {};
            readDesign(parameter, text, VALUE_TYPE_STRING);
            text[STRING_PARAMETER_SIZE - 1] = '\0';
            if (valueType == VALUE_TYPE_STRING_ALLOCATED) {
                handOutString(text, value);
            } else {
                copyStringOut(text, static_cast<char*>(value));
            }
            break;
        }
        case ProbeForm::UInt32Array:
            getTable(value, valueType);
            break;
    }
}

void ProbeWrapper::setTable(const void* value, std::int32_t valueType) {
    // Works on a copy, so a refused type check or design write leaves tableValues unchanged. The
    // block or element is applied to the copy, then all 16 entries are written to the design.
    std::int32_t updated[PROBE_TABLE_SIZE];
    std::memcpy(updated, tableValues, sizeof updated);
    if (valueType == VALUE_TYPE_FIELD_RANGE) {
        const auto* access = static_cast<const ParameterArrayAccess*>(value);
        // elementsFit bounds a block to the 16 entries: a start of 12 with a count of 4 covers
        // entries 12 to 15 and fits, while a start of 14 with a count of 4 does not.
        requireType((access->elementType == VALUE_TYPE_INT32 || access->elementType == VALUE_TYPE_UINT32) &&
                    elementsFit(*access, PROBE_TABLE_SIZE, sizeof tableValues[0]));
        copyValuesIn(updated, access);
    } else {
        requireType(valueType == VALUE_TYPE_FIELD_ELEMENT);
        const auto* element = static_cast<const LutElement*>(value);
        requireType(element->index < PROBE_TABLE_SIZE);
        storeIndexedInt(updated, element);
    }
    ParameterArrayAccess whole{VALUE_TYPE_UINT32, 0, PROBE_TABLE_SIZE, updated};
    // probeParameters[4] is FG_PROBE_TABLE; the design always receives the whole table as UINT32,
    // even when only one element changed.
    writeDesign(probeParameters[4], &whole, VALUE_TYPE_FIELD_RANGE);
    // The cached table is updated only after the design accepted the write.
    std::memcpy(tableValues, updated, sizeof updated);
}

void ProbeWrapper::getTable(void* value, std::int32_t valueType) {
    // Reads are served from tableValues and never from the design, so they show the last
    // successful setTable, or zeros before the first one.
    if (valueType == VALUE_TYPE_FIELD_RANGE) {
        auto* access = static_cast<ParameterArrayAccess*>(value);
        requireType((access->elementType == VALUE_TYPE_INT32 || access->elementType == VALUE_TYPE_UINT32) &&
                    elementsFit(*access, PROBE_TABLE_SIZE, sizeof tableValues[0]));
        copyValuesOut(tableValues, access);
    } else {
        requireType(valueType == VALUE_TYPE_FIELD_ELEMENT);
        auto* element = static_cast<LutElement*>(value);
        requireType(element->index < PROBE_TABLE_SIZE);
        loadIndexedInt(tableValues, element);
    }
}
