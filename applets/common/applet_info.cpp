/*
 * Answers the Info export's queries for one deliverable from its InfoDefinition. appletInfo tries
 * the fixed constant codes first, then the codes that hand out a text member through the pointer
 * argument, then a switch for codes that need the definition, the remembered board index or
 * runtime handle, or an index check. Code 0x1100 looks a name up in a map of enumeration names
 * that is built once per set of tables and shared under a mutex. Unknown codes return
 * ERR_NOT_IMPLEMENTED.
 */
#include "applets/common/applet_info.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "framework/deliverable.h"
#include "framework/error_codes.h"
#include "framework/fg_zo_wrapper.h"

namespace orbi::common {

namespace {

using EnumValues = std::map<std::string, std::int32_t, std::less<>>;

// Built on first use under a guard and kept until process exit; one map per table of names, since
// a test process may hold the tables of several deliverables.
const EnumValues& infoEnumValues(const InfoDefinition& definition) {
    // One mutex covers both the lookup and the first fill, so concurrent first calls for the same
    // tables build the map only once.
    static std::mutex mutex;
    using Tables = std::tuple<const TableSpan<EnumNameRow>*, const EnumTableEntry*, const EnumTableEntry*>;
    static std::map<Tables, EnumValues> maps;
    const std::lock_guard<std::mutex> guard(mutex);
    // The key is the addresses of the three tables, so deliverables with different tables get
    // separate maps; operator[] inserts an empty map on first use.
    EnumValues& values =
        maps[Tables{definition.enumNames.rows, definition.pixelFormats.rows, definition.outputFormats.rows}];
    // An empty map marks the first build; tables that hold no names leave it empty, so the loops
    // run again on every call and add nothing.
    if (values.empty()) {
        for (const TableSpan<EnumNameRow>& group : definition.enumNames) {
            // For a duplicate name, a later row overwrites an earlier one, and the format tables,
            // filled afterwards, win over the name rows.
            for (const EnumNameRow& row : group) values[row.name] = row.value;
        }
        for (const EnumTable* formats : {&definition.pixelFormats, &definition.outputFormats}) {
            for (const EnumTableEntry& entry : *formats) values[entry.constantName] = entry.value;
        }
    }
    return values;
}

void putNumber(void* value, std::int32_t number) {
    if (value != nullptr) *static_cast<std::int32_t*>(value) = number;
}

std::int32_t lowWordOf(const void* handle) {
    // Going through uint32 keeps the low 32 bits; for example, address 0x100000010 gives 0x10.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle)));
}

void putPointer(const char** pointer, const void* address) {
    if (pointer != nullptr) *pointer = static_cast<const char*>(address);
}

// Codes that answer a constant and write nothing.
struct ConstantAnswer {
    std::int32_t code;
    std::int32_t result;
};

// clang-format off
constexpr ConstantAnswer constantAnswers[] = {
    {0x410, 0}, {0x415, 1}, {0x700, 1}, {0x750, 1}, {0x760, 1}, {0x800, 0x20001}, {0x870, 0},
    {0x880, APPLET_ID}, {0x890, 0}, {0xa00, 0}, {0xc00, 0}, {0xd00, 0},
    {INFO_NR_OF_PROCESSES, 1},
};
// clang-format on

// Codes that hand out one of the deliverable's info texts through the pointer argument.
struct TextAnswer {
    std::int32_t code;
    const char* InfoTexts::*text;
};

constexpr TextAnswer textAnswers[] = {
    {0x413, &InfoTexts::firstIdentifier}, {0x414, &InfoTexts::secondIdentifier},
    {0x1000, &InfoTexts::description},    {0x1010, &InfoTexts::category},
    {0x1020, &InfoTexts::tags},           {0x1060, &InfoTexts::shortVersion},
    {0x1070, &InfoTexts::buildVersion},
};

}  // namespace

std::int32_t appletInfo(const InfoDefinition& definition, std::int32_t code, std::int32_t index,
                        std::int32_t subIndex, void* value, const char** pointer) {
    // Constant codes are matched before anything else, so they never write through value or
    // pointer.
    for (const ConstantAnswer& answer : constantAnswers) {
        if (answer.code == code) return answer.result;
    }
    for (const TextAnswer& answer : textAnswers) {
        if (answer.code != code) continue;
        // A null pointer argument is skipped, but the code still reports success.
        putPointer(pointer, definition.texts.*answer.text);
        return 0;
    }
    switch (code) {
        case 0x350:
            return definition.colourCapability;
        case 0xb00:
            return definition.capabilityB00;
        case 0x411:
            putNumber(value, static_cast<std::int32_t>(definition.icon.size));
            putPointer(pointer, definition.icon.data);
            return 0;
        case 0x412:
            putNumber(value, static_cast<std::int32_t>(definition.appletImage.size));
            putPointer(pointer, definition.appletImage.data);
            return 0;
        case 0x900:
            putNumber(value, 0);
            return 0;
        case 0x1030:
            // The explicit check means rememberedBoardIndex is only called when there is somewhere
            // to put its result.
            if (value != nullptr) putNumber(value, rememberedBoardIndex(0));
            return 0;
        case 0x1040:
            // Callers pass an int32: where a pointer is wider, the handle's low word.
            if (value != nullptr) putNumber(value, lowWordOf(rememberedAppletHandle(nullptr)));
            return 0;
        case 0x1050:
            putPointer(pointer, definition.appletName);
            return 0;
        case 0x1100: {
            if (value == nullptr) return ERR_INVALID_ARGUMENT;
            const EnumValues& values = infoEnumValues(definition);
            // The name is read as a NUL-terminated string; std::less<> lets find compare the char
            // pointer without building a std::string.
            const auto found = values.find(static_cast<const char*>(value));
            return found != values.end() ? found->second : ERR_INVALID_ARGUMENT;
        }
        case 0x1210:
        case 0x1220:
        case 0x1250:
            // Only index 0 exists for these codes, and any other index is ERR_INVALID_ARGUMENT.
            return index == 0 ? 1 : ERR_INVALID_ARGUMENT;
        case 0x1230:
        case 0x1240:
            return index == 0 && subIndex == 0 ? 0 : ERR_INVALID_ARGUMENT;
        case 0x1260:
            return index == 0 ? definition.processingChannels : ERR_INVALID_ARGUMENT;
        default:
            return ERR_NOT_IMPLEMENTED;
    }
}

}  // namespace orbi::common
