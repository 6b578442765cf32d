// Typing is strict for design parameters: a scalar takes only the value type of its own form, an
// array only element types of its own width. Reads with value type 6 or 22 give any scalar as text.
// The SDK library's own parameters and enumerations take any integer value type that holds the
// value. Writes check the value type, then read-only, then the value.
#include "sim/tavrin5/access.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "sim/tavrin5/sim_control.h"

namespace tavrin5 {

using morvik::ParamType;
using morvik::Raw;

namespace {

// Maps the five numeric value types to parameter types. String and field value types, and any
// other number, give none, which callers answer with WRONG_TYPE.
std::optional<ParamType> scalarTypeOf(std::int32_t valueType) {
    switch (valueType) {
        case VALUE_TYPE_INT32:
            return ParamType::I32;
        case VALUE_TYPE_UINT32:
            return ParamType::U32;
        case VALUE_TYPE_INT64:
            return ParamType::I64;
        case VALUE_TYPE_UINT64:
            return ParamType::U64;
        case VALUE_TYPE_DOUBLE:
            return ParamType::Double;
        default:
            return std::nullopt;
    }
}

// Bytes that one value takes in the caller's memory: 4 for the 32-bit integer types and 8 for the
// rest.
std::size_t widthOf(ParamType type) {
    return type == ParamType::I32 || type == ParamType::U32 ? 4 : 8;
}

// memcpy permits any alignment of from. I32 is sign-extended, so -1 becomes all 64 bits set; U32
// is zero-extended; 64-bit types and doubles are copied bit for bit.
Raw load(const void* from, ParamType type) {
    if (type == ParamType::I32) {
        std::int32_t v = 0;
        std::memcpy(&v, from, sizeof v);
        return morvik::fromSigned(v);
    }
    if (type == ParamType::U32) {
        std::uint32_t v = 0;
        std::memcpy(&v, from, sizeof v);
        return v;
    }
    Raw v = 0;
    std::memcpy(&v, from, sizeof v);
    return v;
}

// For 4-byte types only the low 32 bits are written, which for a sign-extended I32 is its two's
// complement form. 8-byte types are written whole.
void store(void* to, ParamType type, Raw value) {
    if (widthOf(type) == 4) {
        const auto v = static_cast<std::uint32_t>(value);
        std::memcpy(to, &v, sizeof v);
    } else {
        std::memcpy(to, &value, sizeof value);
    }
}

bool isSigned(ParamType type) {
    return type == ParamType::I32 || type == ParamType::I64;
}

// An integer of one type as another; false when the target cannot hold it.
bool convertInteger(ParamType from, Raw value, ParamType to, Raw* out) {
    // Works on sign and magnitude, negating a negative signed value with ~value + 1. Example: I64
    // -5 has magnitude 5, so it fits I32 but neither U32 nor U64. An I32 target takes magnitude
    // 0x80000000 only when the value is negative, so -2147483648 fits and +2147483648 does not.
    // Any target other than the four integer types, Double included, gives false.
    bool negative = false;
    std::uint64_t magnitude = value;
    if (isSigned(from) && morvik::asSigned(value) < 0) {
        negative = true;
        magnitude = ~value + 1;
    }
    bool fits = false;
    switch (to) {
        case ParamType::U32:
            fits = !negative && magnitude <= 0xffffffffull;
            break;
        case ParamType::U64:
            fits = !negative;
            break;
        case ParamType::I32:
            fits = magnitude <= (negative ? 0x80000000ull : 0x7fffffffull);
            break;
        case ParamType::I64:
            fits = magnitude <= (negative ? 0x8000000000000000ull : 0x7fffffffffffffffull);
            break;
        default:
            break;
    }
    // The result is rebuilt from the magnitude, so -5 comes back sign-extended in 64 bits, the
    // same form load gives I32 values.
    if (fits) {
        *out = negative ? ~magnitude + 1 : magnitude;
    }
    return fits;
}

// Whether a scalar takes the caller's value type: its own; the SDK library's own parameters and
// enumerations also any other integer type.
bool takesType(const Parameter& p, ParamType callerType) {
    // Example: an own U32 parameter read as I64 passes here and is then checked by convertInteger,
    // while a design I32 parameter read as I64 is refused. A double never matches another type.
    if (callerType == p.type) {
        return true;
    }
    const bool anyInteger = p.own || !p.entries.empty();
    return anyInteger && callerType != ParamType::Double && p.type != ParamType::Double;
}

// A value the parameter may hold: within its limits and, for an enumeration, one of the entries.
bool allowed(const Parameter& p, Raw value) {
    // Limits are compared in the parameter's own order. Entries are compared as sign-extended I32
    // values, the form that load and convertInteger produce for an I32 parameter.
    if (!morvik::within(p.type, value, p.min, p.max)) {
        return false;
    }
    if (p.entries.empty()) {
        return true;
    }
    for (const morvik::EnumEntry& e : p.entries) {
        if (morvik::fromSigned(e.value) == value) {
            return true;
        }
    }
    return false;
}

// The element types an array takes: its own and the other signedness of the same width.
std::optional<ParamType> elementTypeFor(const Parameter& p, std::int32_t elementType) {
    // U32 arrays take I32 or U32 blocks and U64 arrays take I64 or U64 blocks, with each element
    // then checked by convertInteger; double arrays take only double.
    const std::optional<ParamType> t = scalarTypeOf(elementType);
    if (!t) {
        return std::nullopt;
    }
    const bool fits = (p.type == ParamType::U32 && (*t == ParamType::I32 || *t == ParamType::U32)) ||
                      (p.type == ParamType::U64 && (*t == ParamType::I64 || *t == ParamType::U64)) ||
                      (p.type == ParamType::Double && *t == ParamType::Double);
    return fits ? t : std::nullopt;
}

// A block as the journal shows it: "[first]=v1,v2,..." for values, "[i]=v,[j]=w,..." for element
// records (head empty).
class ListText {
public:
    // An item that would take the text past 480 characters ends it with "...", and every later
    // item is dropped. Example: ofBlock(3) with items 1 and 2 gives "[3]=1,2", and an empty head
    // with two records gives "[0]=5,[2]=7".
    explicit ListText(std::string head) : text_(std::move(head)) {}
    static ListText ofBlock(std::uint32_t first) { return ListText("[" + std::to_string(first) + "]="); }
    void add(const std::string& item) {
        if (full_) {
            return;
        }
        if (text_.size() + item.size() > 480) {
            text_ += "...";
            full_ = true;
            return;
        }
        if (count_++ > 0) {
            text_ += ',';
        }
        text_ += item;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::size_t count_ = 0;
    bool full_ = false;
};

// Checks the block of a range access against the array, before anything is copied.
std::int32_t checkBlock(const Parameter& p, const ParameterArrayAccess& r) {
    // Null values are accepted when count is 0, since nothing is then copied.
    if (r.count > 0 && r.values == nullptr) {
        return TAVRIN5_SIM_ERR_BAD_VALUE;
    }
    // The test is count > length - first rather than first + count > length, so a huge count
    // cannot wrap around. Example: length 10, first 8 and count 3 give 3 > 2, out of range; first
    // 10 with count 0 is accepted.
    if (r.first > p.length || r.count > p.length - r.first) {
        return TAVRIN5_SIM_ERR_OUT_OF_RANGE;
    }
    return 0;
}

// The element type an array access reads or writes in: u32 for one element (only u32 arrays take
// it), the block's own element type for a range; none when the array takes neither.
std::optional<ParamType> accessType(const Parameter& p, const void* value, std::int32_t valueType) {
    // An element access carries a LutElement; a range access carries a ParameterArrayAccess whose
    // elementType picks the block's type. The value pointer is read only for a range.
    if (valueType == VALUE_TYPE_FIELD_ELEMENT) {
        return p.type == ParamType::U32 ? std::optional<ParamType>(ParamType::U32) : std::nullopt;
    }
    if (valueType != VALUE_TYPE_FIELD_RANGE) {
        return std::nullopt;
    }
    return elementTypeFor(p, static_cast<const ParameterArrayAccess*>(value)->elementType);
}

std::string elementText(const LutElement& e) {
    return "[" + std::to_string(e.index) + "]=" + std::to_string(e.value);
}

std::int32_t readArray(const Parameter& p, void* value, std::int32_t valueType, std::string* shown) {
    const std::optional<ParamType> elementType = accessType(p, value, valueType);
    if (!elementType) {
        return TAVRIN5_SIM_ERR_WRONG_TYPE;
    }
    if (valueType == VALUE_TYPE_FIELD_ELEMENT) {
        auto* e = static_cast<LutElement*>(value);
        if (e->index >= p.length) {
            return TAVRIN5_SIM_ERR_OUT_OF_RANGE;
        }
        // Only U32 arrays reach this point, so narrowing to uint32 loses nothing.
        e->value = static_cast<std::uint32_t>(p.elements[e->index]);
        *shown = elementText(*e);
        return 0;
    }
    const auto* r = static_cast<const ParameterArrayAccess*>(value);
    if (const std::int32_t check = checkBlock(p, *r)) {
        return check;
    }
    const ParamType t = *elementType;
    // Every element is converted into out before any is stored, so a failing conversion leaves the
    // caller's block untouched.
    std::vector<Raw> out(r->count);
    for (std::uint32_t i = 0; i < r->count; ++i) {
        out[i] = p.elements[r->first + i];
        if (t != p.type && !convertInteger(p.type, out[i], t, &out[i])) {
            return TAVRIN5_SIM_ERR_OUT_OF_RANGE;
        }
    }
    ListText list = ListText::ofBlock(r->first);
    auto* to = static_cast<unsigned char*>(r->values);
    for (std::uint32_t i = 0; i < r->count; ++i) {
        // Elements are packed at the width of the caller's type, so a U64 array read as I64 fills
        // 8 bytes per element.
        store(to + std::size_t{i} * widthOf(t), t, out[i]);
        // The journal text shows each element in the array's own type, not in the type handed to
        // the caller.
        list.add(morvik::formatNumber(p.type, p.elements[r->first + i]));
    }
    *shown = list.text();
    return 0;
}

// A block of element records (element type 0x1002): each record names its own index; first and
// count bound the block as for any other. Every record is checked before one is stored.
std::int32_t writeRecords(Parameter& p, const ParameterArrayAccess& r, bool commit, std::string* shown) {
    // Records carry 32-bit values, so only U32 arrays take them.
    if (p.type != ParamType::U32) {
        return TAVRIN5_SIM_ERR_WRONG_TYPE;
    }
    if (const std::int32_t block = checkBlock(p, r)) {
        // For a read-only array a bad block reports READ_ONLY instead of the block error.
        return p.writable ? block : TAVRIN5_SIM_ERR_READ_ONLY;
    }
    const auto* records = static_cast<const LutElement*>(r.values);
    ListText list{std::string()};
    // Starting result at READ_ONLY means a read-only array never reports a range error, yet every
    // record still goes into the journal text. After the first failure, later records are listed
    // but not checked.
    std::int32_t result = p.writable ? 0 : TAVRIN5_SIM_ERR_READ_ONLY;
    for (std::uint32_t i = 0; i < r.count; ++i) {
        list.add(elementText(records[i]));
        if (result == 0 &&
            (records[i].index >= p.length || !morvik::within(p.type, records[i].value, p.min, p.max))) {
            result = TAVRIN5_SIM_ERR_OUT_OF_RANGE;
        }
    }
    *shown = list.text();
    if (result == 0 && commit) {
        for (std::uint32_t i = 0; i < r.count; ++i) {
            // Records are stored in order, so when two records name the same index the later one
            // wins.
            p.elements[records[i].index] = records[i].value;
        }
    }
    return result;
}

std::int32_t writeArray(Parameter& p, const void* value, std::int32_t valueType, bool commit,
                        std::string* shown) {
    // Records are sent off before accessType, which knows only numeric element types and would
    // refuse them.
    if (valueType == VALUE_TYPE_FIELD_RANGE &&
        static_cast<const ParameterArrayAccess*>(value)->elementType == VALUE_TYPE_FIELD_ELEMENT) {
        return writeRecords(p, *static_cast<const ParameterArrayAccess*>(value), commit, shown);
    }
    const std::optional<ParamType> elementType = accessType(p, value, valueType);
    if (!elementType) {
        return TAVRIN5_SIM_ERR_WRONG_TYPE;
    }
    if (valueType == VALUE_TYPE_FIELD_ELEMENT) {
        const auto* e = static_cast<const LutElement*>(value);
        *shown = elementText(*e);
        if (!p.writable) {
            return TAVRIN5_SIM_ERR_READ_ONLY;
        }
        if (e->index >= p.length || !morvik::within(p.type, e->value, p.min, p.max)) {
            return TAVRIN5_SIM_ERR_OUT_OF_RANGE;
        }
        if (commit) {
            p.elements[e->index] = e->value;
        }
        return 0;
    }
    const auto* r = static_cast<const ParameterArrayAccess*>(value);
    const std::int32_t block = checkBlock(p, *r);
    if (block != 0) {
        return p.writable ? block : TAVRIN5_SIM_ERR_READ_ONLY;
    }
    const ParamType t = *elementType;
    std::vector<Raw> in(r->count);
    ListText list = ListText::ofBlock(r->first);
    // As with records, READ_ONLY outranks value errors, the first failing element decides the
    // result, and every element is still loaded and listed.
    std::int32_t result = p.writable ? 0 : TAVRIN5_SIM_ERR_READ_ONLY;
    const auto* from = static_cast<const unsigned char*>(r->values);
    for (std::uint32_t i = 0; i < r->count; ++i) {
        const Raw raw = load(from + std::size_t{i} * widthOf(t), t);
        list.add(morvik::formatNumber(t, raw));
        in[i] = raw;
        std::int32_t check = 0;
        // A non-finite double gives BAD_VALUE. Other elements are converted to the array's type
        // where the types differ, then checked against min and max. Example: I32 -1 written into a
        // U32 array fails in convertInteger with OUT_OF_RANGE.
        if (t == ParamType::Double && !std::isfinite(morvik::asDouble(raw))) {
            check = TAVRIN5_SIM_ERR_BAD_VALUE;
        } else if ((t != p.type && !convertInteger(t, raw, p.type, &in[i])) ||
                   !morvik::within(p.type, in[i], p.min, p.max)) {
            check = TAVRIN5_SIM_ERR_OUT_OF_RANGE;
        }
        if (result == 0) {
            result = check;
        }
    }
    *shown = list.text();
    // Elements are copied only when all of them passed, so a write is all or nothing. With commit
    // false the call is a dry run: it gives the same checks and journal text and leaves the array
    // unchanged.
    if (result == 0 && commit) {
        std::copy(in.begin(), in.end(), p.elements.begin() + r->first);
    }
    return result;
}

}  // namespace

std::int32_t readParameter(const Parameter& p, void* value, std::int32_t valueType, const HandOut& handOut,
                           std::string* shown) {
    // Arrays go to readArray before any string handling, so an array cannot be read as text.
    if (value == nullptr) {
        return TAVRIN5_SIM_ERR_BAD_VALUE;
    }
    if (p.length > 0) {
        return readArray(p, value, valueType, shown);
    }
    // Any scalar can be read as text: strings as they are, and numbers through formatNumber in the
    // parameter's type.
    if (valueType == VALUE_TYPE_STRING || valueType == VALUE_TYPE_STRING_ALLOCATED) {
        const std::string text = p.type == ParamType::String ? p.text : morvik::formatNumber(p.type, p.value);
        // The fixed buffer form copies into the caller's buffer; the allocated form stores in the
        // caller's char* the pointer that handOut returns for the text.
        if (valueType == VALUE_TYPE_STRING) {
            // At most kStringBufferSize bytes are written and the text is always terminated, so
            // longer text is cut to kStringBufferSize - 1 characters.
            std::memcpy(value, text.c_str(), std::min(text.size() + 1, kStringBufferSize));
            static_cast<char*>(value)[std::min(text.size(), kStringBufferSize - 1)] = '\0';
        } else {
            *static_cast<char**>(value) = handOut(text);
        }
        *shown = text;
        return 0;
    }
    const std::optional<ParamType> target = scalarTypeOf(valueType);
    if (!target || p.type == ParamType::String) {
        return TAVRIN5_SIM_ERR_WRONG_TYPE;
    }
    if (!takesType(p, *target)) {
        return TAVRIN5_SIM_ERR_WRONG_TYPE;
    }
    Raw out = p.value;
    // Example: an own I32 parameter holding -1 read as I64 gives -1 in 8 bytes, while the same
    // read as U32 gives OUT_OF_RANGE.
    if (*target != p.type && !convertInteger(p.type, p.value, *target, &out)) {
        return TAVRIN5_SIM_ERR_OUT_OF_RANGE;
    }
    store(value, *target, out);
    *shown = morvik::formatNumber(p.type, p.value);
    return 0;
}

std::int32_t writeParameter(Parameter& p, const void* value, std::int32_t valueType, bool commit,
                            std::string* shown) {
    if (value == nullptr) {
        return TAVRIN5_SIM_ERR_BAD_VALUE;
    }
    if (p.length > 0) {
        return writeArray(p, value, valueType, commit, shown);
    }
    // Only VALUE_TYPE_STRING writes text. The allocated string form falls through to scalarTypeOf
    // and is refused with WRONG_TYPE.
    if (valueType == VALUE_TYPE_STRING) {
        if (p.type != ParamType::String) {
            return TAVRIN5_SIM_ERR_WRONG_TYPE;
        }
        // The caller's buffer has no known size: read no further than a string may be long.
        const auto* text = static_cast<const char*>(value);
        // If no terminator lies within kStringBufferSize bytes, the journal shows the first 64
        // bytes followed by "..." and the write ends in BAD_VALUE. A read-only parameter reports
        // READ_ONLY first.
        const void* end = std::memchr(text, '\0', kStringBufferSize);
        *shown =
            end != nullptr ? std::string(text, static_cast<const char*>(end)) : std::string(text, 64) + "...";
        if (!p.writable) {
            return TAVRIN5_SIM_ERR_READ_ONLY;
        }
        if (end == nullptr) {
            return TAVRIN5_SIM_ERR_BAD_VALUE;
        }
        if (commit) {
            p.text = *shown;
        }
        return 0;
    }
    const std::optional<ParamType> callerType = scalarTypeOf(valueType);
    if (!callerType || p.type == ParamType::String) {
        return TAVRIN5_SIM_ERR_WRONG_TYPE;
    }
    // The caller's value is loaded and put in the journal text, in the caller's type, before the
    // type check, so even a refused write shows it.
    const Raw in = load(value, *callerType);
    *shown = morvik::formatNumber(*callerType, in);
    if (!takesType(p, *callerType)) {
        return TAVRIN5_SIM_ERR_WRONG_TYPE;
    }
    if (!p.writable) {
        return TAVRIN5_SIM_ERR_READ_ONLY;
    }
    // Non-finite doubles are refused before the limits are compared.
    if (*callerType == ParamType::Double && !std::isfinite(morvik::asDouble(in))) {
        return TAVRIN5_SIM_ERR_BAD_VALUE;
    }
    Raw converted = in;
    // Example: I64 300 written to an own U32 parameter converts to 300 and must then pass allowed,
    // while I64 -1 fails here with OUT_OF_RANGE.
    if (*callerType != p.type && !convertInteger(*callerType, in, p.type, &converted)) {
        return TAVRIN5_SIM_ERR_OUT_OF_RANGE;
    }
    if (!allowed(p, converted)) {
        return TAVRIN5_SIM_ERR_OUT_OF_RANGE;
    }
    if (commit) {
        p.value = converted;
    }
    return 0;
}

// isElement must match whether the parameter is an array, and an element must be below the length;
// a scalar with isElement or an array without it is refused.
bool setFromText(Parameter& p, const std::string& text, std::uint32_t element, bool isElement) {
    if (isElement != (p.length > 0) || (isElement && element >= p.length)) {
        return false;
    }
    if (p.type == ParamType::String) {
        // Strings longer than kMaxStringLength, or holding a zero byte, are refused.
        if (text.size() > morvik::kMaxStringLength || text.find('\0') != std::string::npos) {
            return false;
        }
        p.text = text;
        return true;
    }
    Raw value = 0;
    // The rejections made by parseNumber are the only value checks applied here; min, max and
    // enumeration entries are not consulted.
    if (!morvik::parseNumber(text, p.type, &value)) {
        return false;
    }
    (isElement ? p.elements[element] : p.value) = value;
    return true;
}

// Uses the same shape check as setFromText, and formats numbers with the same formatNumber form
// that the journal uses.
bool valueText(const Parameter& p, std::uint32_t element, bool isElement, std::string* text) {
    if (isElement != (p.length > 0) || (isElement && element >= p.length)) {
        return false;
    }
    if (p.type == ParamType::String) {
        *text = p.text;
    } else {
        *text = morvik::formatNumber(p.type, isElement ? p.elements[element] : p.value);
    }
    return true;
}

}  // namespace tavrin5
