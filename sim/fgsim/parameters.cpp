/*
 * Turns a parameter named on the command line into a Parameter record, reads and writes its value
 * on the board, and formats the applet's parameter information tree as text for messages and
 * listings. resolveParameter finds the id and, where it can, the tree node, taking names either
 * from the tree or from the applet's own name look-up. readPlainValue and writeValue pick the C
 * type from the node's kind, and use uint64 when there is no node. Every failed board call goes
 * through check, which throws a CommandError and can add a hint from allowed. forEachNode walks
 * the tree depth first, with top-level nodes in build order.
 */
#include "sim/fgsim/parameters.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/error_codes.h"
#include "sim/fgsim/fgsim.h"

using tavrin5::ParameterInfoNode;
using tavrin5::host::Board;

namespace fgsim {

namespace {

// Maps null texts from the tree to empty ones, so names, entry names and symbols can be compared
// and concatenated without null checks.
const char* text(const char* s) {
    return s != nullptr ? s : "";
}

// Decimal text; doubles in the shortest form that reads back exactly.
template <typename T>
std::string number(T value) {
    // Called without a precision, std::to_chars gives the shortest text that reads back to the
    // same double, so 0.1 prints as "0.1". Integers print in plain decimal.
    char out[64];
    const auto result = std::to_chars(out, out + sizeof(out), value);
    return std::string(out, result.ptr);
}

// The whole text as T, in the classic form; nothing when it is not one.
template <typename T>
std::optional<T> parse(const std::string& value) {
    // Fails on empty text, on trailing characters ("12abc"), on values out of T's range
    // ("4294967296" for uint32), and on a leading '-' for unsigned T. std::from_chars takes no
    // leading '+' or spaces.
    T result{};
    const char* end = value.data() + value.size();
    const auto parsed = std::from_chars(value.data(), end, result);
    if (value.empty() || parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return result;
}

// The three kinds whose values are read and written one element at a time, through an index in
// brackets.
bool isArray(std::int32_t kind) {
    return kind == tavrin5::NODE_UINT32_ARRAY || kind == tavrin5::NODE_UINT32_ARRAY_13 ||
           kind == tavrin5::NODE_DOUBLE_ARRAY;
}

// Both uint32 array kinds share the uint32Array layout, so only the double array reads a different
// union member.
std::int32_t elementCount(const ParameterInfoNode& node) {
    return node.kind == tavrin5::NODE_DOUBLE_ARRAY ? node.value.doubleArray.elementCount
                                                   : node.value.uint32Array.elementCount;
}

// Top-level nodes in the order they were built (the tree lists them newest first).
std::vector<const ParameterInfoNode*> topLevelInBuildOrder(const ParameterInfoNode* newest) {
    // The chain runs from the newest node back to the first. For nodes built A, B, C it yields C,
    // B, A, and the reversal returns A, B, C.
    std::vector<const ParameterInfoNode*> nodes;
    for (const ParameterInfoNode* n = newest; n != nullptr; n = n->nextTopLevel) nodes.push_back(n);
    return std::vector<const ParameterInfoNode*>(nodes.rbegin(), nodes.rend());
}

// The first non-category match in walk order wins, and later duplicates are ignored. The walk
// still visits the whole tree, because the callback cannot stop it.
const ParameterInfoNode* findNode(Board& board, const std::function<bool(const ParameterInfoNode&)>& match) {
    const ParameterInfoNode* found = nullptr;
    forEachNode(board, [&](const ParameterInfoNode& n, int) {
        if (found == nullptr && n.kind != tavrin5::NODE_CATEGORY && match(n)) found = &n;
    });
    return found;
}

// The name the applet lists for an id that the parameter information lacks (the SDK library's own
// parameters); empty when the applet lists no such id.
std::string listedName(Board& board, std::int32_t id) {
    // A linear scan of the applet's parameter list by index. It returns the first entry with this
    // id that has a non-null name.
    const std::int32_t count = board.fn().Fg_getNrOfParameter(board.handle());
    for (std::int32_t i = 0; i < count; ++i) {
        if (board.fn().Fg_getParameterId(board.handle(), i) != id) continue;
        const char* name = board.fn().Fg_getParameterName(board.handle(), i);
        if (name != nullptr) return name;
    }
    return std::string();
}

// The 32-bit ranges are widened by limitsText, so these two overloads serve all integer kinds.
std::string rangeText(std::uint64_t min, std::uint64_t max, std::uint64_t inc) {
    return number(min) + " to " + number(max) + " step " + number(inc);
}

std::string rangeText(std::int64_t min, std::int64_t max, std::int64_t inc) {
    return number(min) + " to " + number(max) + " step " + number(inc);
}

// A step no larger than the precision of a double is no step: any value within the limits.
std::string rangeText(double min, double max, double inc) {
    // With min 0, max 1 and inc 0 this gives "0 to 1"; with inc 0.5 it gives "0 to 1 step 0.5".
    std::string range = readableNumber(min) + " to " + readableNumber(max);
    if (inc > DBL_EPSILON) range += " step " + readableNumber(inc);
    return range;
}

// Comma-separated entries, such as "Off=0, On=1 (MODE_ON)".
std::string entriesText(const ParameterInfoNode& node) {
    std::string entries;
    for (std::int32_t i = 0; i < node.value.enumeration.entryCount; ++i) {
        if (i > 0) entries += ", ";
        entries += entryText(node, i);
    }
    return entries;
}

// The limits a value of the parameter lies in: of each value for an array.
std::string valueRange(const ParameterInfoNode& n) {
    // Gives the limits of one element, without the "N x " count that limitsText puts in front of
    // array limits, so "0 to 255" rather than "8 x 0 to 255".
    switch (n.kind) {
        case tavrin5::NODE_DOUBLE_ARRAY:
            return readableNumber(n.value.doubleArray.min) + " to " + readableNumber(n.value.doubleArray.max);
        case tavrin5::NODE_UINT32_ARRAY:
        case tavrin5::NODE_UINT32_ARRAY_13:
            return number(n.value.uint32Array.min) + " to " + number(n.value.uint32Array.max);
        default:
            return limitsText(n);
    }
}

// What a value of the parameter looks like, for a value that does not parse.
std::string expectedForm(const Parameter& p) {
    const ParameterInfoNode* n = p.node;
    // A parameter with no node is written as uint64 by writeValue's default case, so only a whole
    // number from 0 parses.
    if (n == nullptr) return "a whole number from 0";
    switch (n->kind) {
        case tavrin5::NODE_ENUMERATION:
            return "one of its entries, by name, constant name or number: " + entriesText(*n);
        case tavrin5::NODE_DOUBLE:
        case tavrin5::NODE_DOUBLE_ARRAY:
            return "a number ('.' as decimal point), " + valueRange(*n);
        default:
            return "a whole number, " + valueRange(*n);
    }
}

// What the parameter takes, for a value that the applet refused; empty when the parameter
// information does not say.
std::string allowed(const Parameter& p, std::int32_t code) {
    // A hint is given only for a read-only refusal, or for an out-of-range or unaligned value.
    // String nodes have no limits to show.
    const ParameterInfoNode* n = p.node;
    if (n == nullptr) return std::string();
    if (code == ERR_NOT_AVAILABLE && (n->access & 2) == 0) return p.name + " is read-only";
    if ((code != ERR_OUT_OF_RANGE && code != ERR_NOT_ALIGNED) || n->kind == tavrin5::NODE_STRING)
        return std::string();
    if (n->kind == tavrin5::NODE_ENUMERATION) return p.name + " takes one of " + entriesText(*n);
    return p.name + " takes " + valueRange(*n);
}

// Non-negative codes pass. A negative code becomes a message such as "set Gain 5: <error text>",
// with the hint on a line of its own.
void check(std::int32_t code, const std::string& what, const std::string& hint = std::string()) {
    if (code >= 0) return;
    std::string message = what + ": " + describeError(code);
    if (!hint.empty()) message += "\n" + hint;
    throw CommandError{message};
}

// Called only after isArray has held, so p.node is not null here.
std::string missingIndex(const Parameter& p) {
    return p.name + " is an array of " + std::to_string(elementCount(*p.node)) + " values: name one as " +
           p.name + "[INDEX]";
}

}  // namespace

// Caps the value echoed in error messages. A 100-character value shows its first 60 characters,
// then "... (100 bytes)".
std::string echoed(const std::string& value) {
    constexpr std::size_t kShown = 60;
    if (value.size() <= kShown) return value;
    return value.substr(0, kShown) + "... (" + std::to_string(value.size()) + " bytes)";
}

std::string Parameter::shownName() const {
    // For example "Gain[3]" when an index was given, else just the name.
    return index ? name + "[" + std::to_string(*index) + "]" : name;
}

// Asks the applet's Info entry point for a name. It falls back to the library's path when Info is
// absent, fails, or returns a null or empty name.
std::string appletName(Board& board) {
    const char* name = nullptr;
    if (board.fn().Info != nullptr && board.fn().Info(0x1050, 0, 0, nullptr, &name) >= 0 && name != nullptr &&
        *name != '\0')
        return name;
    return board.library()->path();
}

void forEachNode(Board& board, const std::function<void(const ParameterInfoNode&, int depth)>& visit) {
    // Held in a std::function so the lambda can call itself. It visits each node before its
    // children (depth 0 for top level), descends only into categories, and skips null child slots.
    const std::function<void(const ParameterInfoNode&, int)> walk = [&](const ParameterInfoNode& n,
                                                                        int depth) {
        visit(n, depth);
        if (n.kind != tavrin5::NODE_CATEGORY || n.value.category.children == nullptr) return;
        for (std::int32_t i = 0; i < n.value.category.childCount; ++i) {
            if (n.value.category.children[i] != nullptr) walk(*n.value.category.children[i], depth + 1);
        }
    };
    // When parameterInfo(0) gives null, the chain is empty and nothing is visited.
    for (const ParameterInfoNode* top : topLevelInBuildOrder(board.parameterInfo(0))) walk(*top, 0);
}

const ParameterInfoNode* findNodeById(Board& board, std::int32_t id) {
    return findNode(board, [&](const ParameterInfoNode& n) { return n.id == id; });
}

const ParameterInfoNode* findNodeByName(Board& board, const std::string& name) {
    return findNode(board, [&](const ParameterInfoNode& n) { return n.name != nullptr && name == n.name; });
}

// Parses "Name", "Name[INDEX]" or a numeric id. The text before the first '[' is taken as the base
// only when the argument also ends in ']'. So "a[2" is looked up whole, and "a[1][2]" fails at the
// index "1][2".
Parameter resolveParameter(Board& board, const std::string& argument) {
    Parameter p;
    std::string base = argument;
    const std::size_t bracket = argument.find('[');
    if (bracket != std::string::npos && argument.back() == ']') {
        base = argument.substr(0, bracket);
        const auto index = parse<std::uint32_t>(argument.substr(bracket + 1, argument.size() - bracket - 2));
        if (!index) throw CommandError{"'" + argument + "': the index in brackets must be a number from 0"};
        p.index = index;
    }
    const std::string applet = appletName(board);
    // Any base that parses as int32 is taken as an id, never as a name. The name comes from the
    // tree node, or else from the applet's list, and an id that neither knows is refused.
    if (const auto id = parse<std::int32_t>(base)) {
        p.id = *id;
        p.node = findNodeById(board, p.id);
        p.name = p.node != nullptr ? text(p.node->name) : listedName(board, p.id);
        if (p.name.empty()) throw CommandError{"no parameter with id " + base + " in " + applet};
    } else {
        p.name = base;
        // The applet's look-up reports an unknown name as id <= 0. If the tree still holds that
        // name, the error points the user to its id instead.
        p.id = board.fn().Fg_getParameterIdByName(board.handle(), base.c_str());
        if (p.id <= 0) {
            if (const ParameterInfoNode* listed = findNodeByName(board, base)) {
                throw CommandError{applet + "'s name look-up does not take '" + base +
                                   "': name it by its id, " + std::to_string(listed->id)};
            }
            throw CommandError{"no parameter '" + base + "' in " + applet};
        }
        p.node = findNodeById(board, p.id);
        // The node is looked up by the id the applet returned, and by name only when no node has
        // that id.
        if (p.node == nullptr) p.node = findNodeByName(board, base);
    }
    const bool array = p.node != nullptr && isArray(p.node->kind);
    if (p.index && !array) throw CommandError{p.name + " is no array: name it without an index"};
    // For an array of 4 values, index 4 fails with "has 4 values: indices 0 to 3".
    if (p.index && *p.index >= static_cast<std::uint32_t>(elementCount(*p.node))) {
        throw CommandError{p.name + " has " + std::to_string(elementCount(*p.node)) +
                           " values: indices 0 to " + std::to_string(elementCount(*p.node) - 1)};
    }
    return p;
}

// Returns the board's code and throws only for a missing array index, so the caller must check the
// code before using value. Nodeless parameters (the SDK library's) are read as uint64.
std::int32_t readPlainValue(Board& board, const Parameter& p, std::string* value) {
    const std::int32_t kind = p.node != nullptr ? p.node->kind : tavrin5::NODE_UINT64;
    std::int32_t code = 0;
    if (isArray(kind)) {
        if (!p.index) throw CommandError{missingIndex(p)};
        if (kind == tavrin5::NODE_DOUBLE_ARRAY) {
            double element = 0;
            // Reads one element at *p.index through the field-range access, so the whole array is
            // never fetched.
            tavrin5::ParameterArrayAccess block{tavrin5::VALUE_TYPE_DOUBLE, *p.index, 1, &element};
            code = board.getRaw(p.id, &block, tavrin5::VALUE_TYPE_FIELD_RANGE);
            *value = number(element);
        } else {
            std::uint32_t element = 0;
            tavrin5::ParameterArrayAccess block{tavrin5::VALUE_TYPE_UINT32, *p.index, 1, &element};
            code = board.getRaw(p.id, &block, tavrin5::VALUE_TYPE_FIELD_RANGE);
            *value = number(element);
        }
        return code;
    }
    switch (kind) {
        case tavrin5::NODE_UINT32: {
            std::uint32_t v = 0;
            code = board.get(p.id, &v);
            *value = number(v);
            break;
        }
        case tavrin5::NODE_INT32:
        // Enumerations are read and written as int32. readValue maps the number back to an entry's
        // name.
        case tavrin5::NODE_ENUMERATION: {
            std::int32_t v = 0;
            code = board.get(p.id, &v);
            *value = number(v);
            break;
        }
        case tavrin5::NODE_INT64: {
            std::int64_t v = 0;
            code = board.get(p.id, &v);
            *value = number(v);
            break;
        }
        case tavrin5::NODE_DOUBLE: {
            double v = 0;
            code = board.get(p.id, &v);
            *value = number(v);
            break;
        }
        case tavrin5::NODE_STRING:
            code = board.get(p.id, value);
            break;
        default: {
            // 64-bit unsigned, and the SDK library's own parameters, which take any integer type
            // that holds their value.
            std::uint64_t v = 0;
            code = board.get(p.id, &v);
            *value = number(v);
            break;
        }
    }
    return code;
}

// Strings are quoted. An enumeration value whose decimal text matches an entry gets the entry's
// name, as in "1 (On)", and an unmatched value stays a bare number.
std::string readValue(Board& board, const Parameter& p) {
    std::string value;
    check(readPlainValue(board, p, &value), "get " + p.shownName());
    if (p.node != nullptr && p.node->kind == tavrin5::NODE_STRING) return "'" + value + "'";
    if (p.node != nullptr && p.node->kind == tavrin5::NODE_ENUMERATION) {
        const auto& e = p.node->value.enumeration;
        for (std::int32_t i = 0; i < e.entryCount; ++i) {
            if (std::to_string(e.entryValues[i]) == value) return value + " (" + shown(e.entryNames[i]) + ")";
        }
    }
    return value;
}

void writeValue(Board& board, const Parameter& p, const std::string& value) {
    // Unwraps a parsed value or throws with the form the parameter expects. Every parse happens
    // before the board call, so text that does not parse never reaches the board.
    const auto parsed = [&](auto parsedValue) {
        if (!parsedValue)
            throw CommandError{"'" + value + "' is no value for " + p.shownName() + ": it takes " +
                               expectedForm(p)};
        return *parsedValue;
    };
    const std::int32_t kind = p.node != nullptr ? p.node->kind : tavrin5::NODE_UINT64;
    std::int32_t code = 0;
    if (isArray(kind)) {
        if (!p.index) throw CommandError{missingIndex(p)};
        if (kind == tavrin5::NODE_DOUBLE_ARRAY) {
            double element = parsed(parse<double>(value));
            tavrin5::ParameterArrayAccess block{tavrin5::VALUE_TYPE_DOUBLE, *p.index, 1, &element};
            code = board.setRaw(p.id, &block, tavrin5::VALUE_TYPE_FIELD_RANGE);
        } else {
            std::uint32_t element = parsed(parse<std::uint32_t>(value));
            tavrin5::ParameterArrayAccess block{tavrin5::VALUE_TYPE_UINT32, *p.index, 1, &element};
            code = board.setRaw(p.id, &block, tavrin5::VALUE_TYPE_FIELD_RANGE);
        }
    } else {
        switch (kind) {
            case tavrin5::NODE_UINT32:
                code = board.set(p.id, parsed(parse<std::uint32_t>(value)));
                break;
            case tavrin5::NODE_INT32:
                code = board.set(p.id, parsed(parse<std::int32_t>(value)));
                break;
            case tavrin5::NODE_INT64:
                code = board.set(p.id, parsed(parse<std::int64_t>(value)));
                break;
            case tavrin5::NODE_DOUBLE:
                code = board.set(p.id, parsed(parse<double>(value)));
                break;
            case tavrin5::NODE_STRING:
                code = board.set(p.id, value);
                break;
            // The entry's name or its symbol is tried first, and the first match wins. Only then
            // is the text read as a number. With the entry On=1 and symbol MODE_ON, the values
            // "On", "MODE_ON" and "1" all set 1.
            case tavrin5::NODE_ENUMERATION: {
                const auto& e = p.node->value.enumeration;
                std::optional<std::int32_t> entry;
                for (std::int32_t i = 0; i < e.entryCount && !entry; ++i) {
                    if (value == text(e.entryNames[i]) || value == text(e.entrySymbols[i]))
                        entry = e.entryValues[i];
                }
                code = board.set(p.id, entry ? *entry : parsed(parse<std::int32_t>(value)));
                break;
            }
            default:
                code = board.set(p.id, parsed(parse<std::uint64_t>(value)));
                break;
        }
    }
    // The echo is shortened by echoed, and allowed adds what the parameter takes when the board
    // refused the value.
    check(code, "set " + p.shownName() + " " + echoed(value), allowed(p, code));
}

// One line of limits for a node: "min to max step inc" for scalars, "N x min to max" for arrays,
// the entry list for enumerations, and the file filter for strings. Other kinds give empty text.
std::string limitsText(const ParameterInfoNode& n) {
    const auto& v = n.value;
    switch (n.kind) {
        case tavrin5::NODE_UINT32:
            return rangeText(std::uint64_t{v.uint32Range.min}, std::uint64_t{v.uint32Range.max},
                             std::uint64_t{v.uint32Range.inc});
        case tavrin5::NODE_INT32:
            return rangeText(std::int64_t{v.int32Range.min}, std::int64_t{v.int32Range.max},
                             std::int64_t{v.int32Range.inc});
        case tavrin5::NODE_UINT64:
            return rangeText(v.uint64Range.min, v.uint64Range.max, v.uint64Range.inc);
        case tavrin5::NODE_INT64:
            return rangeText(v.int64Range.min, v.int64Range.max, v.int64Range.inc);
        case tavrin5::NODE_DOUBLE:
            return rangeText(v.doubleRange.min, v.doubleRange.max, v.doubleRange.inc);
        case tavrin5::NODE_STRING:
            return v.string.fileFilter != nullptr && *v.string.fileFilter != '\0'
                       ? std::string("files ") + v.string.fileFilter
                       : std::string();
        case tavrin5::NODE_UINT32_ARRAY:
        case tavrin5::NODE_UINT32_ARRAY_13:
            return std::to_string(v.uint32Array.elementCount) + " x " + number(v.uint32Array.min) + " to " +
                   number(v.uint32Array.max);
        case tavrin5::NODE_DOUBLE_ARRAY:
            return std::to_string(v.doubleArray.elementCount) + " x " + readableNumber(v.doubleArray.min) +
                   " to " + readableNumber(v.doubleArray.max);
        case tavrin5::NODE_ENUMERATION:
            return entriesText(n);
        default:
            return std::string();
    }
}

std::string entryText(const ParameterInfoNode& node, std::int32_t entry) {
    const auto& e = node.value.enumeration;
    // Formats one entry as "Name=value", adding " (SYMBOL)" only when a symbol is present,
    // non-empty and different from the name.
    std::string out = shown(e.entryNames[entry]) + "=" + std::to_string(e.entryValues[entry]);
    const char* symbol = e.entrySymbols != nullptr ? e.entrySymbols[entry] : nullptr;
    if (symbol != nullptr && *symbol != '\0' && std::strcmp(symbol, text(e.entryNames[entry])) != 0)
        out += std::string(" (") + symbol + ")";
    return out;
}

// Kind names for the list command. An unrecognised kind prints as "unknown" rather than failing.
const char* kindName(std::int32_t kind) {
    switch (kind) {
        case tavrin5::NODE_UINT32:
            return "uint32";
        case tavrin5::NODE_INT32:
            return "int32";
        case tavrin5::NODE_UINT64:
            return "uint64";
        case tavrin5::NODE_INT64:
            return "int64";
        case tavrin5::NODE_DOUBLE:
            return "double";
        case tavrin5::NODE_STRING:
            return "string";
        case tavrin5::NODE_ENUMERATION:
            return "enumeration";
        case tavrin5::NODE_UINT32_ARRAY:
            return "uint32 array";
        case tavrin5::NODE_UINT32_ARRAY_13:
            return "uint32 array of kind 13";
        case tavrin5::NODE_DOUBLE_ARRAY:
            return "double array";
        default:
            return "unknown";
    }
}

// The tree's texts are code page 1252; the terminal wants UTF-8. Letters and signs above 0x9F are
// the same code points in both; the few in 0x80 to 0x9F are shown as '?'.
std::string shown(const char* s) {
    std::string out;
    for (const char* p = text(s); *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0xA0) {
            out += '?';
        } else {
            // Bytes from 0xA0 up become two UTF-8 bytes with the same code point. For example 0xE9
            // becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string readableNumber(double value) {
    // Whole finite values print as integers, so 1e14 shows as "100000000000000" rather than the
    // shorter "1e+14". The 1e15 bound keeps the cast inside int64's range. Other values keep the
    // shortest double form.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return number(static_cast<std::int64_t>(value));
    return number(value);
}

}  // namespace fgsim
