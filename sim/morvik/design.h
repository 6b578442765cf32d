// The design description: the plain-text applet image that the simulated runtime reads (format in
// sim/README.md), and the typed numbers its parameters hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik {

enum class ParamType { I32, U32, I64, U64, Double, String };

// A number of a ParamType held in 64 bits: signed types as two's complement, unsigned as they are,
// doubles as their bit pattern.
using Raw = std::uint64_t;

Raw fromSigned(std::int64_t value);
Raw fromDouble(double value);
std::int64_t asSigned(Raw raw);
double asDouble(Raw raw);

// The type's own limits.
Raw typeMin(ParamType type);
Raw typeMax(ParamType type);
// a < b in the type's order.
bool less(ParamType type, Raw a, Raw b);
bool within(ParamType type, Raw value, Raw min, Raw max);

// Parses a number of a numeric type in the description's form (decimal, 0x hex, '-' for signed
// types and doubles, classic doubles); false for anything else, for a value the type cannot hold,
// and for a non-finite double.
bool parseNumber(std::string_view text, ParamType type, Raw* out);
// Decimal text; doubles in the shortest form that reads back exactly.
std::string formatNumber(ParamType type, Raw value);

const char* typeName(ParamType type);
bool isNumeric(ParamType type);

// One value of an enumeration parameter.
struct EnumEntry {
    std::string name;
    std::int32_t value = 0;
};

// A `param`, `array`, `string` or `enum` line of the description.
struct ParameterRecord {
    std::string path;
    ParamType type = ParamType::U32;
    bool writable = false;
    std::uint32_t length = 0;  // elements of an array; 0 for a scalar
    Raw initial = 0;           // numeric scalars, and every element of an array
    Raw min = 0;
    Raw max = 0;
    std::string text;  // strings
    // An enumeration when not empty: type I32, the value one of the entries' values, min and max
    // the smallest and largest of them.
    std::vector<EnumEntry> entries;
};

// A `register` line.
struct RegisterRecord {
    std::string name;
    std::int32_t id = 0;
    std::int32_t bits = 0;
    bool writable = false;
};

// An `event` line.
struct EventRecord {
    std::string name;
    std::uint32_t type = 0;
};

struct Design {
    std::vector<ParameterRecord> parameters;
    std::vector<RegisterRecord> registers;
    std::vector<EventRecord> events;
};

// Bounds of a description.
constexpr std::size_t kMaxDescriptionBytes = 16u << 20;
constexpr const char* kDescriptionTooLarge = "description larger than 16 MiB";
// What morvik_sim_lastError tells when memory ran out while opening a handle.
constexpr const char* kOutOfMemory = "out of memory";
constexpr std::size_t kMaxLineLength = 4095;
constexpr std::size_t kMaxNameLength = 255;
constexpr std::size_t kMaxStringLength = 1023;
constexpr std::size_t kMaxParameters = 65536;
constexpr std::size_t kMaxRegisters = 4096;
constexpr std::size_t kMaxEvents = 1024;
constexpr std::uint32_t kMaxArrayLength = 1u << 20;
constexpr std::uint64_t kMaxArrayElements = 4u << 20;
constexpr std::int32_t kMaxRegisterId = 1000000;

// The design of a description, or nothing with the reason ("line 7: unknown type 'u16'") in *error.
std::optional<Design> parseDesign(const char* text, std::size_t size, std::string* error);

}  // namespace morvik
