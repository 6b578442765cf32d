/*
 * Parses a line-based design text into a Design: a header line "orbi-design 1", then param, array,
 * string, enum, register and event records, one per line, with blank lines and '#' comment lines
 * skipped. Every numeric value is kept as a Raw holding its bits: signed values in two's
 * complement and doubles as their bit pattern, so less, within and formatNumber must be given the
 * parameter's type to read them. Parser keeps the sets of paths, register names and register ids
 * seen so far, the running array element count and the line number. The first failing line stops
 * the parse, and its message carries that line's number.
 */
#include "sim/morvik/design.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

namespace morvik {

// The cast keeps the two's complement bits: -1 becomes a Raw with every bit set, and asSigned
// turns it back into -1.
Raw fromSigned(std::int64_t value) {
    return static_cast<Raw>(value);
}

// memcpy copies the bit pattern instead of converting the value, so 1.5 is kept as its IEEE bits
// rather than becoming 1.
Raw fromDouble(double value) {
    Raw raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    return raw;
}

std::int64_t asSigned(Raw raw) {
    std::int64_t value = 0;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

double asDouble(Raw raw) {
    double value = 0;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

// The unsigned types and String start at 0. Double starts at the most negative finite double, so
// any finite value that parseDouble accepts lies within the default limits.
Raw typeMin(ParamType type) {
    switch (type) {
        case ParamType::I32:
            return fromSigned(std::numeric_limits<std::int32_t>::min());
        case ParamType::I64:
            return fromSigned(std::numeric_limits<std::int64_t>::min());
        case ParamType::Double:
            return fromDouble(-std::numeric_limits<double>::max());
        default:
            return 0;
    }
}

Raw typeMax(ParamType type) {
    switch (type) {
        case ParamType::I32:
            return fromSigned(std::numeric_limits<std::int32_t>::max());
        case ParamType::U32:
            return std::numeric_limits<std::uint32_t>::max();
        case ParamType::I64:
            return fromSigned(std::numeric_limits<std::int64_t>::max());
        case ParamType::U64:
            return std::numeric_limits<std::uint64_t>::max();
        case ParamType::Double:
            return fromDouble(std::numeric_limits<double>::max());
        default:
            return 0;
    }
}

// Comparing the Raws directly would put a negative signed value above every positive one, since -1
// is stored with every bit set. Signed types and doubles are therefore compared as what they hold,
// and the unsigned types by their raw bits.
bool less(ParamType type, Raw a, Raw b) {
    switch (type) {
        case ParamType::I32:
        case ParamType::I64:
            return asSigned(a) < asSigned(b);
        case ParamType::Double:
            return asDouble(a) < asDouble(b);
        default:
            return a < b;
    }
}

// Both ends are inclusive: a value equal to min or max counts as within.
bool within(ParamType type, Raw value, Raw min, Raw max) {
    return !less(type, value, min) && !less(type, max, value);
}

const char* typeName(ParamType type) {
    switch (type) {
        case ParamType::I32:
            return "i32";
        case ParamType::U32:
            return "u32";
        case ParamType::I64:
            return "i64";
        case ParamType::U64:
            return "u64";
        case ParamType::Double:
            return "double";
        case ParamType::String:
            return "string";
    }
    return "?";
}

bool isNumeric(ParamType type) {
    return type != ParamType::String;
}

namespace {

// Takes decimal, or hexadecimal after "0x" or "0X", with no sign. The first-character check
// rejects a sign or blank, including one after the prefix as in "0x-5". "0x" alone has only two
// characters, so it is read as decimal and fails because the 'x' is left over. A magnitude that
// does not fit in 64 bits fails through ec.
bool parseMagnitude(std::string_view text, std::uint64_t* out) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || !std::isxdigit(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, *out, base);
    return ec == std::errc() && ptr == end;
}

// Values too large for a double, such as "1e400", fail through ec, and isfinite turns away "inf"
// and "nan". The whole text must be used, so "1.5x" fails.
bool parseDouble(std::string_view text, double* out) {
    // from_chars reads the classic form whatever the locale; it takes no leading '+'.
    if (text.empty() || text[0] == '+') {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, *out, std::chars_format::general);
    return ec == std::errc() && ptr == end && std::isfinite(*out);
}

}  // namespace

// Signed and unsigned integers share the magnitude parser; the sign is removed first and then
// checked against each type's range. For example, "-0x10" as i32 gives -16, while any text
// starting with '-', even "-0", fails for u32 and u64.
bool parseNumber(std::string_view text, ParamType type, Raw* out) {
    if (type == ParamType::String) {
        return false;
    }
    if (type == ParamType::Double) {
        double value = 0;
        if (!parseDouble(text, &value)) {
            return false;
        }
        *out = fromDouble(value);
        return true;
    }
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    if (!parseMagnitude(text, &magnitude)) {
        return false;
    }
    switch (type) {
        case ParamType::U32:
            if (negative || magnitude > std::numeric_limits<std::uint32_t>::max()) {
                return false;
            }
            *out = magnitude;
            return true;
        case ParamType::U64:
            if (negative) {
                return false;
            }
            *out = magnitude;
            return true;
        case ParamType::I32:
        case ParamType::I64: {
            // A negative value may reach 2^31 (or 2^63) and a positive one 2^31-1 (or 2^63-1). For
            // example, "-2147483648" has magnitude 0x80000000, and ~m+1 stores it as
            // 0xFFFFFFFF80000000, which asSigned reads back as -2147483648. An i32 is thus kept
            // sign-extended to 64 bits.
            const std::uint64_t limit = type == ParamType::I32 ? 0x80000000ull : 0x8000000000000000ull;
            if (magnitude > (negative ? limit : limit - 1)) {
                return false;
            }
            *out = negative ? (~magnitude + 1) : magnitude;
            return true;
        }
        default:
            return false;
    }
}

// Each type is printed as what it holds: doubles use to_chars' shortest form that reads back to
// the same value. U32, U64 and String fall to default and print the raw bits as an unsigned
// number. 64 characters hold any of these results.
std::string formatNumber(ParamType type, Raw value) {
    char buffer[64];
    std::to_chars_result r{};
    switch (type) {
        case ParamType::I32:
        case ParamType::I64:
            r = std::to_chars(buffer, buffer + sizeof buffer, asSigned(value));
            break;
        case ParamType::Double:
            r = std::to_chars(buffer, buffer + sizeof buffer, asDouble(value));
            break;
        default:
            r = std::to_chars(buffer, buffer + sizeof buffer, value);
            break;
    }
    return std::string(buffer, r.ptr);
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only ASCII letters, digits, '_', '.' and '-' are allowed, and the name must be 1 to
// kMaxNameLength characters long.
bool validName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '.' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Quotes a field for an error message: at most 40 characters, control and non-ASCII bytes shown as
// '?', and "..." added when the text was cut.
std::string shown(std::string_view text) {
    const std::size_t limit = 40;
    std::string out;
    for (char c : text.substr(0, limit)) {
        out += (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) ? '?' : c;
    }
    if (text.size() > limit) {
        out += "...";
    }
    return "'" + out + "'";
}

// One line split into blank-separated fields; the offsets let a string record take the rest.
struct Fields {
    std::vector<std::string_view> items;
    std::vector<std::size_t> ends;
};

// Only spaces and tabs separate fields; a trailing '\r' has already been removed by Parser::run.
Fields split(std::string_view line) {
    Fields f;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        if (i == line.size()) {
            break;
        }
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) {
            ++i;
        }
        f.items.push_back(line.substr(start, i - start));
        f.ends.push_back(i);
    }
    return f;
}

class Parser {
public:
    std::optional<Design> run(const char* text, std::size_t size, std::string* error);

private:
    // Prefixes the 1-based number of the line being parsed. It returns false so that each check
    // can end with return fail(...).
    bool fail(const std::string& message) {
        error_ = "line " + std::to_string(lineNumber_) + ": " + message;
        return false;
    }
    bool line(std::string_view line);
    bool header(const Fields& f);
    bool access(std::string_view field, bool* writable);
    bool type(std::string_view field, ParamType* out);
    bool value(std::string_view field, ParamType type, Raw* out);
    bool name(std::string_view field, const char* what, std::string* out);
    bool limits(const Fields& f, std::size_t from, ParameterRecord* p);
    bool addParameter(ParameterRecord p);
    bool param(const Fields& f);
    bool array(const Fields& f);
    bool string(std::string_view line, const Fields& f);
    bool enumeration(const Fields& f);
    bool reg(const Fields& f);
    bool event(const Fields& f);

    // The std::less<> comparator lets the sets be searched with string_view keys. arrayElements_
    // is the total length of the arrays accepted so far.
    Design design_;
    std::set<std::string, std::less<>> paths_;
    std::set<std::string, std::less<>> registerNames_;
    std::set<std::int32_t> registerIds_;
    std::uint64_t arrayElements_ = 0;
    bool headerSeen_ = false;
    std::size_t lineNumber_ = 0;
    std::string error_;
};

// Three checks come before any line is read: a null text with a nonzero size, the size limit, and
// an embedded zero byte. A null or empty text has no lines and fails with the missing header
// message.
std::optional<Design> Parser::run(const char* text, std::size_t size, std::string* error) {
    bool ok = true;
    if (text == nullptr && size != 0) {
        error_ = "no description";
        ok = false;
    } else if (size > kMaxDescriptionBytes) {
        error_ = kDescriptionTooLarge;
        ok = false;
    } else if (size != 0 && std::memchr(text, '\0', size) != nullptr) {
        error_ = "description contains a zero byte";
        ok = false;
    }
    std::size_t pos = 0;
    // Lines end at '\n'. A last line without one is still parsed, and a final '\n' adds no empty
    // line because pos then equals size. For example, "a\nb" gives the lines "a" and "b".
    while (ok && pos < size) {
        const char* nl = static_cast<const char*>(std::memchr(text + pos, '\n', size - pos));
        const std::size_t end = nl ? static_cast<std::size_t>(nl - text) : size;
        std::string_view l(text + pos, end - pos);
        pos = end + 1;
        ++lineNumber_;
        // One trailing '\r' is removed so that CRLF text parses like LF text.
        if (!l.empty() && l.back() == '\r') {
            l.remove_suffix(1);
        }
        ok = line(l);
    }
    if (ok && !headerSeen_) {
        error_ = "missing header 'orbi-design 1'";
        ok = false;
    }
    if (!ok) {
        if (error) {
            *error = error_;
        }
        return std::nullopt;
    }
    if (error) {
        error->clear();
    }
    // Moving design_ out means a Parser is good for one run only.
    return std::move(design_);
}

// The length limit is checked before splitting. Blank lines and lines whose first field starts
// with '#' are skipped, even before the header.
bool Parser::line(std::string_view l) {
    if (l.size() > kMaxLineLength) {
        return fail("line longer than 4095 characters");
    }
    const Fields f = split(l);
    if (f.items.empty() || f.items[0][0] == '#') {
        return true;
    }
    // The first line that is neither blank nor a comment must be the header; any other record
    // there fails.
    if (!headerSeen_) {
        return header(f);
    }
    const std::string_view keyword = f.items[0];
    if (keyword == "param") {
        return param(f);
    }
    if (keyword == "array") {
        return array(f);
    }
    if (keyword == "string") {
        return string(l, f);
    }
    if (keyword == "enum") {
        return enumeration(f);
    }
    if (keyword == "register") {
        return reg(f);
    }
    if (keyword == "event") {
        return event(f);
    }
    return fail("unknown record " + shown(keyword));
}

bool Parser::header(const Fields& f) {
    if (f.items.size() != 2 || f.items[0] != "orbi-design") {
        return fail("missing header 'orbi-design 1'");
    }
    if (f.items[1] != "1") {
        return fail("unsupported format version " + shown(f.items[1]));
    }
    headerSeen_ = true;
    return true;
}

bool Parser::access(std::string_view field, bool* writable) {
    if (field == "rw" || field == "ro") {
        *writable = field == "rw";
        return true;
    }
    return fail("expected rw or ro, found " + shown(field));
}

// There is no "string" entry, so String parameters come only from string records, and enums are
// made I32 by their own parser.
bool Parser::type(std::string_view field, ParamType* out) {
    static const struct {
        const char* name;
        ParamType type;
    } types[] = {{"i32", ParamType::I32},
                 {"u32", ParamType::U32},
                 {"i64", ParamType::I64},
                 {"u64", ParamType::U64},
                 {"double", ParamType::Double}};
    for (const auto& t : types) {
        if (field == t.name) {
            *out = t.type;
            return true;
        }
    }
    return fail("unknown type " + shown(field));
}

// A number of a parameter's type.
bool Parser::value(std::string_view field, ParamType type, Raw* out) {
    if (!parseNumber(field, type, out)) {
        return fail(std::string("bad ") + typeName(type) + " value " + shown(field));
    }
    return true;
}

// The name of a register or event.
bool Parser::name(std::string_view field, const char* what, std::string* out) {
    if (!validName(field)) {
        return fail(std::string("bad ") + what + " name " + shown(field));
    }
    *out = std::string(field);
    return true;
}

// p->initial must already be set. Both limits default to the whole range of the type, and each of
// min= and max= may appear once after position from. For example, "param X i32 rw 5 min=10" fails
// because the initial value is outside min/max.
bool Parser::limits(const Fields& f, std::size_t from, ParameterRecord* p) {
    bool haveMin = false;
    bool haveMax = false;
    p->min = typeMin(p->type);
    p->max = typeMax(p->type);
    for (std::size_t i = from; i < f.items.size(); ++i) {
        const std::string_view option = f.items[i];
        const bool isMin = option.substr(0, 4) == "min=";
        const bool isMax = option.substr(0, 4) == "max=";
        if (!isMin && !isMax) {
            return fail("unknown option " + shown(option));
        }
        bool& seen = isMin ? haveMin : haveMax;
        if (seen) {
            return fail("option given twice: " + shown(option));
        }
        seen = true;
        if (!parseNumber(option.substr(4), p->type, isMin ? &p->min : &p->max)) {
            return fail(std::string("bad ") + typeName(p->type) + " limit " + shown(option));
        }
    }
    // This is checked only after all options are read, so min= and max= may appear in either
    // order.
    if (less(p->type, p->max, p->min)) {
        return fail("min above max");
    }
    if (!within(p->type, p->initial, p->min, p->max)) {
        return fail("initial value outside min/max");
    }
    return true;
}

// The path is checked first, then the parameter count, then duplicates. Parameters are kept in
// file order.
bool Parser::addParameter(ParameterRecord p) {
    if (!validName(p.path)) {
        return fail("bad path " + shown(p.path));
    }
    if (design_.parameters.size() >= kMaxParameters) {
        return fail("more than 65536 parameters");
    }
    if (!paths_.insert(p.path).second) {
        return fail("path given twice: " + shown(p.path));
    }
    design_.parameters.push_back(std::move(p));
    return true;
}

// param <path> <type> <rw|ro> <initial> [min=..] [max=..]
bool Parser::param(const Fields& f) {
    // Fields after the fifth are read by limits as min=/max= options.
    if (f.items.size() < 5) {
        return fail("param needs: path type rw|ro initial");
    }
    ParameterRecord p;
    p.path = std::string(f.items[1]);
    if (!type(f.items[2], &p.type) || !access(f.items[3], &p.writable) ||
        !value(f.items[4], p.type, &p.initial)) {
        return false;
    }
    return limits(f, 5, &p) && addParameter(std::move(p));
}

// array <path> <u32|u64|double> <length> <rw|ro> [initial] [min=..] [max=..]
bool Parser::array(const Fields& f) {
    if (f.items.size() < 5) {
        return fail("array needs: path type length rw|ro");
    }
    ParameterRecord p;
    p.path = std::string(f.items[1]);
    if (!type(f.items[2], &p.type)) {
        return false;
    }
    if (p.type != ParamType::U32 && p.type != ParamType::U64 && p.type != ParamType::Double) {
        return fail("array elements must be u32, u64 or double");
    }
    Raw length = 0;
    // The length is parsed as u32 first, so a negative or non-numeric length fails with the same
    // range message.
    if (!parseNumber(f.items[3], ParamType::U32, &length) || length < 1 || length > kMaxArrayLength) {
        return fail("array length must be 1 to 1048576, found " + shown(f.items[3]));
    }
    // The running total is raised only once the array has been added, at the end of this function.
    if (arrayElements_ + length > kMaxArrayElements) {
        return fail("more than 4194304 array elements in all");
    }
    p.length = static_cast<std::uint32_t>(length);
    if (!access(f.items[4], &p.writable)) {
        return false;
    }
    std::size_t next = 5;
    // A field without '=' is taken as the initial value. Otherwise ParameterRecord's default
    // initial stays, and limits then checks it against min and max.
    if (next < f.items.size() && f.items[next].find('=') == std::string_view::npos) {
        if (!value(f.items[next], p.type, &p.initial)) {
            return false;
        }
        ++next;
    }
    if (!limits(f, next, &p) || !addParameter(std::move(p))) {
        return false;
    }
    arrayElements_ += length;
    return true;
}

// string <path> <rw|ro> [text...]
bool Parser::string(std::string_view l, const Fields& f) {
    if (f.items.size() < 3) {
        return fail("string needs: path rw|ro [text]");
    }
    ParameterRecord p;
    p.path = std::string(f.items[1]);
    p.type = ParamType::String;
    if (!access(f.items[2], &p.writable)) {
        return false;
    }
    // The text is the rest of the raw line after the access field, not the split fields, so runs
    // of blanks inside it are kept and only the ends are trimmed. For example, "string P rw  a  b
    // " gives "a  b".
    std::string_view text = l.substr(f.ends[2]);
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    // The length limit applies to the trimmed text.
    if (text.size() > kMaxStringLength) {
        return fail("string longer than 1023 bytes");
    }
    p.text = std::string(text);
    return addParameter(std::move(p));
}

// enum <path> <rw|ro> <initial> <name>=<value> ...
bool Parser::enumeration(const Fields& f) {
    if (f.items.size() < 5) {
        return fail("enum needs: path rw|ro initial name=value ...");
    }
    ParameterRecord p;
    p.path = std::string(f.items[1]);
    // An enum takes no min=/max= options: its limits become its smallest and largest entry values.
    p.type = ParamType::I32;
    if (!access(f.items[2], &p.writable) || !value(f.items[3], p.type, &p.initial)) {
        return false;
    }
    std::set<std::string_view> names;
    std::set<Raw> values;
    // Entries start at field 4, and each name and each value may appear only once. For example,
    // "enum M rw 2 A=1 B=2" gives min 1 and max 2, and the initial value 2 is an entry.
    for (std::size_t i = 4; i < f.items.size(); ++i) {
        const std::string_view item = f.items[i];
        const std::size_t equals = item.find('=');
        Raw value = 0;
        if (equals == std::string_view::npos || !validName(item.substr(0, equals)) ||
            !parseNumber(item.substr(equals + 1), p.type, &value)) {
            return fail("bad enum entry " + shown(item));
        }
        if (!names.insert(item.substr(0, equals)).second || !values.insert(value).second) {
            return fail("enum entry given twice: " + shown(item));
        }
        p.entries.push_back(
            EnumEntry{std::string(item.substr(0, equals)), static_cast<std::int32_t>(asSigned(value))});
        // i == 4 makes the first entry set both limits, whatever they held before.
        if (i == 4 || less(p.type, value, p.min)) {
            p.min = value;
        }
        if (i == 4 || less(p.type, p.max, value)) {
            p.max = value;
        }
    }
    // Negative i32 values are stored sign-extended both here and in initial, so -1 matches an
    // entry =-1.
    if (values.count(p.initial) == 0) {
        return fail("initial value is no enum entry");
    }
    return addParameter(std::move(p));
}

// register <name> <id> <bits> <rw|ro>
bool Parser::reg(const Fields& f) {
    // A register takes exactly five fields, and any extra field fails.
    if (f.items.size() != 5) {
        return fail("register needs: name id bits rw|ro");
    }
    RegisterRecord r;
    if (!name(f.items[1], "register", &r.name)) {
        return false;
    }
    Raw id = 0;
    // The id is parsed as u32 and must not exceed kMaxRegisterId.
    if (!parseNumber(f.items[2], ParamType::U32, &id) || id > static_cast<Raw>(kMaxRegisterId)) {
        return fail("register id must be 0 to 1000000, found " + shown(f.items[2]));
    }
    Raw bits = 0;
    if (!parseNumber(f.items[3], ParamType::U32, &bits) || bits < 1 || bits > 64) {
        return fail("register width must be 1 to 64 bits, found " + shown(f.items[3]));
    }
    if (!access(f.items[4], &r.writable)) {
        return false;
    }
    r.id = static_cast<std::int32_t>(id);
    r.bits = static_cast<std::int32_t>(bits);
    // The count limit and duplicate checks come after the fields parse, so a bad field is reported
    // before a duplicate.
    if (design_.registers.size() >= kMaxRegisters) {
        return fail("more than 4096 registers");
    }
    if (!registerNames_.insert(r.name).second) {
        return fail("register name given twice: " + shown(r.name));
    }
    if (!registerIds_.insert(r.id).second) {
        return fail("register id given twice: " + std::to_string(r.id));
    }
    design_.registers.push_back(std::move(r));
    return true;
}

// event <name> <type>
bool Parser::event(const Fields& f) {
    // Event names are checked for form but not for duplicates, and the type may be any u32.
    if (f.items.size() != 3) {
        return fail("event needs: name type");
    }
    EventRecord e;
    if (!name(f.items[1], "event", &e.name)) {
        return false;
    }
    Raw type = 0;
    if (!parseNumber(f.items[2], ParamType::U32, &type)) {
        return fail("bad event type " + shown(f.items[2]));
    }
    e.type = static_cast<std::uint32_t>(type);
    if (design_.events.size() >= kMaxEvents) {
        return fail("more than 1024 events");
    }
    design_.events.push_back(std::move(e));
    return true;
}

}  // namespace

// Each call uses a fresh Parser. Running out of memory becomes a kOutOfMemory message; other
// exceptions pass to the caller.
std::optional<Design> parseDesign(const char* text, std::size_t size, std::string* error) {
    try {
        return Parser().run(text, size, error);
    } catch (const std::bad_alloc&) {
        if (error) {
            *error = kOutOfMemory;
        }
        return std::nullopt;
    }
}

}  // namespace morvik
