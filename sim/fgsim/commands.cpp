#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/error_names.h"
#include "sim/fgsim/fgsim.h"

using tavrin5::ParameterInfoNode;
using tavrin5::host::Board;

namespace fgsim {

namespace {

// Decimal text; doubles in the shortest form that reads back exactly.
template <typename T>
std::string number(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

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

const char* text(const char* s) {
    return s != nullptr ? s : "";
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
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string limits(const ParameterInfoNode& n) {
    const auto& v = n.value;
    const auto range = [](const auto& r) {
        return number(r.min) + " to " + number(r.max) + " step " + number(r.inc);
    };
    switch (n.kind) {
        case tavrin5::NODE_UINT32:
            return range(v.uint32Range);
        case tavrin5::NODE_INT32:
            return range(v.int32Range);
        case tavrin5::NODE_UINT64:
            return range(v.uint64Range);
        case tavrin5::NODE_INT64:
            return range(v.int64Range);
        case tavrin5::NODE_DOUBLE:
            return range(v.doubleRange);
        case tavrin5::NODE_STRING:
            return v.string.fileFilter != nullptr && *v.string.fileFilter != '\0'
                       ? std::string("files ") + v.string.fileFilter
                       : std::string();
        case tavrin5::NODE_UINT32_ARRAY:
        case tavrin5::NODE_UINT32_ARRAY_13:
            return std::to_string(v.uint32Array.elementCount) + " x " + std::to_string(v.uint32Array.min) +
                   " to " + std::to_string(v.uint32Array.max);
        case tavrin5::NODE_DOUBLE_ARRAY:
            return std::to_string(v.doubleArray.elementCount) + " x " + number(v.doubleArray.min) + " to " +
                   number(v.doubleArray.max);
        case tavrin5::NODE_ENUMERATION: {
            std::string entries;
            for (std::int32_t i = 0; i < v.enumeration.entryCount; ++i) {
                if (i > 0) entries += ", ";
                entries +=
                    shown(v.enumeration.entryNames[i]) + "=" + std::to_string(v.enumeration.entryValues[i]);
            }
            return entries;
        }
        default:
            return std::string();
    }
}

// Top-level nodes in the order they were built (the tree lists them newest first).
std::vector<const ParameterInfoNode*> topLevelInBuildOrder(const ParameterInfoNode* newest) {
    std::vector<const ParameterInfoNode*> nodes;
    for (const ParameterInfoNode* n = newest; n != nullptr; n = n->nextTopLevel)
        nodes.insert(nodes.begin(), n);
    return nodes;
}

void forEachNode(const ParameterInfoNode* root,
                 const std::function<void(const ParameterInfoNode&, int depth)>& visit) {
    const std::function<void(const ParameterInfoNode&, int)> walk = [&](const ParameterInfoNode& n,
                                                                        int depth) {
        visit(n, depth);
        if (n.kind != tavrin5::NODE_CATEGORY || n.value.category.children == nullptr) return;
        for (std::int32_t i = 0; i < n.value.category.childCount; ++i) {
            if (n.value.category.children[i] != nullptr) walk(*n.value.category.children[i], depth + 1);
        }
    };
    for (const ParameterInfoNode* top : topLevelInBuildOrder(root)) walk(*top, 0);
}

const ParameterInfoNode* findNode(Board& board, const std::string& name) {
    const ParameterInfoNode* found = nullptr;
    forEachNode(board.parameterInfo(0), [&](const ParameterInfoNode& n, int) {
        if (found == nullptr && n.kind != tavrin5::NODE_CATEGORY && n.name != nullptr && name == n.name)
            found = &n;
    });
    return found;
}

std::string takeArgument(std::vector<std::string>& args, const char* command, const char* what) {
    if (args.empty()) throw CommandError{std::string("'") + command + "' needs " + what};
    std::string value = args.front();
    args.erase(args.begin());
    return value;
}

void check(std::int32_t code, const std::string& what) {
    if (code < 0) throw CommandError{what + ": " + describeError(code)};
}

std::int32_t parameterId(Board& board, const std::string& name) {
    const std::int32_t id = board.fn().Fg_getParameterIdByName(board.handle(), name.c_str());
    if (id < 0) throw CommandError{"no parameter '" + name + "': " + describeError(id)};
    return id;
}

template <typename T>
T parseNumber(const std::string& name, const std::string& value) {
    T result{};
    const char* end = value.data() + value.size();
    const auto parsed = std::from_chars(value.data(), end, result);
    if (value.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
        throw CommandError{"'" + value + "' is no value for " + name};
    }
    return result;
}

std::int32_t enumerationValue(const ParameterInfoNode& n, const std::string& value) {
    const auto& e = n.value.enumeration;
    for (std::int32_t i = 0; i < e.entryCount; ++i) {
        if (value == text(e.entryNames[i]) || value == text(e.entrySymbols[i])) return e.entryValues[i];
    }
    return parseNumber<std::int32_t>(n.name, value);
}

std::string entryName(const ParameterInfoNode& n, std::int32_t value) {
    const auto& e = n.value.enumeration;
    for (std::int32_t i = 0; i < e.entryCount; ++i) {
        if (e.entryValues[i] == value) return std::to_string(value) + " (" + shown(e.entryNames[i]) + ")";
    }
    return std::to_string(value);
}

void getParameter(Board& board, const std::string& name, std::ostream& out) {
    const std::int32_t id = parameterId(board, name);
    const ParameterInfoNode* node = findNode(board, name);
    const std::int32_t kind = node != nullptr ? node->kind : tavrin5::NODE_INT32;
    std::string shown;
    std::int32_t code = 0;
    switch (kind) {
        case tavrin5::NODE_UINT32: {
            std::uint32_t v = 0;
            code = board.get(id, &v);
            shown = std::to_string(v);
            break;
        }
        case tavrin5::NODE_UINT64:
        case tavrin5::NODE_INT64: {
            std::uint64_t v = 0;
            code = board.get(id, &v);
            shown = kind == tavrin5::NODE_INT64 ? std::to_string(static_cast<std::int64_t>(v))
                                                : std::to_string(v);
            break;
        }
        case tavrin5::NODE_DOUBLE: {
            double v = 0;
            code = board.get(id, &v);
            shown = number(v);
            break;
        }
        case tavrin5::NODE_STRING: {
            std::string v;
            code = board.get(id, &v);
            shown = "'" + v + "'";
            break;
        }
        case tavrin5::NODE_ENUMERATION:
        case tavrin5::NODE_INT32: {
            std::int32_t v = 0;
            code = board.get(id, &v);
            shown = node != nullptr && kind == tavrin5::NODE_ENUMERATION ? entryName(*node, v)
                                                                         : std::to_string(v);
            break;
        }
        default:
            throw CommandError{name + " is an array; get reads single values"};
    }
    check(code, "get " + name);
    out << name << " = " << shown << "\n";
}

void setParameter(Board& board, const std::string& name, const std::string& value, std::ostream& out) {
    const std::int32_t id = parameterId(board, name);
    const ParameterInfoNode* node = findNode(board, name);
    const std::int32_t kind = node != nullptr ? node->kind : tavrin5::NODE_INT32;
    std::int32_t code = 0;
    switch (kind) {
        case tavrin5::NODE_UINT32:
            code = board.set(id, parseNumber<std::uint32_t>(name, value));
            break;
        case tavrin5::NODE_UINT64:
            code = board.set(id, parseNumber<std::uint64_t>(name, value));
            break;
        case tavrin5::NODE_INT64:
            code = board.set(id, parseNumber<std::int64_t>(name, value));
            break;
        case tavrin5::NODE_DOUBLE:
            code = board.set(id, parseNumber<double>(name, value));
            break;
        case tavrin5::NODE_STRING:
            code = board.set(id, value);
            break;
        case tavrin5::NODE_ENUMERATION:
            code = board.set(id, enumerationValue(*node, value));
            break;
        case tavrin5::NODE_INT32:
            code = board.set(id, parseNumber<std::int32_t>(name, value));
            break;
        default:
            throw CommandError{name + " is an array; set writes single values"};
    }
    check(code, "set " + name);
    out << name << " set to " << value << "\n";
}

}  // namespace

bool isCommand(const std::string& word) {
    for (const char* command : {"list", "info", "xml", "get", "set", "save", "load"}) {
        if (word == command) return true;
    }
    return false;
}

std::string describeError(std::int32_t code) {
    if (const ErrorCodeText* e = findErrorCodeText(code)) {
        return std::string(e->name) + " (" + std::to_string(code) + "): " + e->meaning;
    }
    return "error " + std::to_string(code);
}

void listParameters(Board& board, std::ostream& out) {
    const ParameterInfoNode* root = board.parameterInfo(0);
    if (root == nullptr) throw CommandError{"the applet gives no parameter information"};
    forEachNode(root, [&](const ParameterInfoNode& n, int depth) {
        const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
        if (n.kind == tavrin5::NODE_CATEGORY) {
            out << indent << "[" << shown(n.displayName) << "]\n";
            return;
        }
        out << indent << text(n.name) << "  id " << n.id << "  " << kindName(n.kind) << "  "
            << ((n.access & 2) != 0 ? "rw" : "ro");
        const std::string range = limits(n);
        if (!range.empty()) out << "  " << range;
        if (n.unit != nullptr && *n.unit != '\0') out << "  [" << shown(n.unit) << "]";
        out << "  \"" << shown(n.displayName) << "\"\n";
    });
}

void showInfo(Board& board, std::ostream& out) {
    const auto info = board.fn().Info;
    if (info == nullptr) throw CommandError{"the applet library has no Info"};
    struct Item {
        std::int32_t code;
        const char* label;
    };
    const Item texts[] = {{0x1050, "Applet"},      {0x1000, "Description"}, {0x1010, "Category"},
                          {0x1020, "Tags"},        {0x1060, "Version"},     {0x1070, "Build version"},
                          {0x413, "Identifier 1"}, {0x414, "Identifier 2"}};
    for (const Item& t : texts) {
        const char* value = nullptr;
        const std::int32_t code = info(t.code, 0, 0, nullptr, &value);
        out << t.label << ": " << (code < 0 ? describeError(code) : std::string(text(value))) << "\n";
    }
    for (const Item& b : {Item{0x412, "Applet image"}, Item{0x411, "Icon"}}) {
        std::int32_t size = 0;
        const char* data = nullptr;
        const std::int32_t code = info(b.code, 0, 0, &size, &data);
        out << b.label << ": " << (code < 0 ? describeError(code) : std::to_string(size) + " bytes") << "\n";
    }
    out << "Applet id: " << info(0x880, 0, 0, nullptr, nullptr) << "\n";
    out << "Processes: " << info(0x1200, 0, 0, nullptr, nullptr) << "\n";
    out << "Parameters: " << board.fn().Fg_getNrOfParameter(board.handle()) << "\n";
}

void writeXml(Board& board, const std::string& file, std::ostream& out) {
    std::uint32_t size = 0;
    check(board.fn().Fg_getParameterInfoXML(board.handle(), 0, nullptr, &size), "GenApi XML");
    std::vector<char> buffer(size + 1u, '\0');
    size = static_cast<std::uint32_t>(buffer.size());
    check(board.fn().Fg_getParameterInfoXML(board.handle(), 0, buffer.data(), &size), "GenApi XML");
    const std::string xml(buffer.data());
    if (file.empty() || file == "-") {
        out << xml;
        return;
    }
    std::ofstream stream(file, std::ios::binary);
    stream << xml;
    stream.close();
    if (!stream) throw CommandError{"cannot write '" + file + "'"};
    out << "GenApi XML written to " << file << " (" << xml.size() << " bytes)\n";
}

void runCommand(Board& board, std::vector<std::string>& args, std::ostream& out) {
    const std::string command = takeArgument(args, "", "a command");
    if (command == "list") {
        listParameters(board, out);
    } else if (command == "info") {
        showInfo(board, out);
    } else if (command == "xml") {
        std::string file;
        if (!args.empty() && !isCommand(args.front())) file = takeArgument(args, "xml", "a file");
        writeXml(board, file, out);
    } else if (command == "get") {
        getParameter(board, takeArgument(args, "get", "a parameter name"), out);
    } else if (command == "set") {
        const std::string name = takeArgument(args, "set", "a parameter name and a value");
        setParameter(board, name, takeArgument(args, "set", "a value"), out);
    } else if (command == "save") {
        const std::string file = takeArgument(args, "save", "a file name ending in .tcf");
        check(board.fn().Fg_saveConfig(board.handle(), file.c_str()), "save " + file);
        out << "configuration saved to " << file << "\n";
    } else if (command == "load") {
        const std::string file = takeArgument(args, "load", "a file name ending in .tcf");
        check(board.fn().Fg_loadConfig(board.handle(), file.c_str()), "load " + file);
        out << "configuration loaded from " << file << "\n";
    } else {
        throw CommandError{"unknown command '" + command + "' (see --help)"};
    }
}

}  // namespace fgsim
