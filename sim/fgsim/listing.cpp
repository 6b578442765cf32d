// The list command: the parameter information by category, then the parameters that the applet
// passes on to the SDK library, which the information does not list.
#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_set>

#include "sim/fgsim/fgsim.h"
#include "sim/fgsim/parameters.h"

using tavrin5::ParameterInfoNode;
using tavrin5::host::Board;

namespace fgsim {

namespace {

// A parameter's line longer than this puts each entry of its enumeration on a line of its own.
constexpr std::size_t kLineWidth = 100;

void listNode(const ParameterInfoNode& n, int depth, std::ostream& out) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    if (n.kind == tavrin5::NODE_CATEGORY) {
        out << indent << "[" << shown(n.displayName) << "]\n";
        return;
    }
    std::string head = indent + (n.name != nullptr ? n.name : "") + "  id " + std::to_string(n.id) + "  " +
                       kindName(n.kind) + "  " + ((n.access & 2) != 0 ? "rw" : "ro");
    std::string tail;
    if (n.unit != nullptr && *n.unit != '\0') tail += "  [" + shown(n.unit) + "]";
    tail += "  \"" + shown(n.displayName) + "\"";
    const std::string range = limitsText(n);
    const std::string line = head + (range.empty() ? "" : "  " + range) + tail;
    if (n.kind != tavrin5::NODE_ENUMERATION || line.size() <= kLineWidth) {
        out << line << "\n";
        return;
    }
    out << head << tail << "\n";
    for (std::int32_t i = 0; i < n.value.enumeration.entryCount; ++i)
        out << indent << "    " << entryText(n, i) << "\n";
}

}  // namespace

void listParameters(Board& board, std::ostream& out) {
    if (board.parameterInfo(0) == nullptr) throw CommandError{"the applet gives no parameter information"};
    std::unordered_set<std::int32_t> listed;
    forEachNode(board, [&](const ParameterInfoNode& n, int depth) {
        if (n.kind != tavrin5::NODE_CATEGORY) listed.insert(n.id);
        listNode(n, depth, out);
    });
    bool first = true;
    const std::int32_t count = board.fn().Fg_getNrOfParameter(board.handle());
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t id = board.fn().Fg_getParameterId(board.handle(), i);
        const char* name = board.fn().Fg_getParameterName(board.handle(), i);
        if (id <= 0 || name == nullptr || listed.count(id) != 0) continue;
        if (first)
            out << "[SDK library: the applet passes these on; kind and limits are the SDK library's]\n";
        first = false;
        out << "  " << name << "  id " << id << "\n";
    }
}

}  // namespace fgsim
