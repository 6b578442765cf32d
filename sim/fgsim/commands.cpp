// The commands of fgsim on one board.
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "framework/error_names.h"
#include "sim/fgsim/fgsim.h"
#include "sim/fgsim/parameters.h"

using tavrin5::host::Board;

namespace fgsim {

namespace {

// Null becomes the empty string, so an Info item that leaves its output unset still prints a line.
const char* text(const char* s) {
    return s != nullptr ? s : "";
}

// Removes and returns the front argument, so a command consumes args from the front and leaves the
// rest there; an empty list throws, naming what was needed.
std::string takeArgument(std::vector<std::string>& args, const char* command, const char* what) {
    if (args.empty()) throw CommandError{std::string("'") + command + "' needs " + what};
    std::string value = args.front();
    args.erase(args.begin());
    return value;
}

// Only negative codes count as failures; zero and positive results pass.
void check(std::int32_t code, const std::string& what) {
    if (code < 0) throw CommandError{what + ": " + describeError(code)};
}

// The applets take a configuration file only by a name that holds ".tcf".
std::string configurationFile(std::vector<std::string>& args, const char* command) {
    std::string file = takeArgument(args, command, "a file name ending in .tcf");
    if (file.find(".tcf") == std::string::npos)
        throw CommandError{std::string(command) + " " + file + ": the file name must end in .tcf"};
    return file;
}

}  // namespace

// The command words, by which the xml command tells its optional file name from a following
// command.
bool isCommand(const std::string& word) {
    for (const char* command : {"list", "info", "xml", "get", "set", "save", "load"}) {
        if (word == command) return true;
    }
    return false;
}

// A known code prints as its name, number and meaning; an unknown one only as "error" and its
// number.
std::string describeError(std::int32_t code) {
    if (const ErrorCodeText* e = findErrorCodeText(code)) {
        return std::string(e->name) + " (" + std::to_string(code) + "): " + e->meaning;
    }
    return "error " + std::to_string(code);
}

void showInfo(Board& board, std::ostream& out) {
    const auto info = board.fn().Info;
    // The library's function table may hold no Info, so the command fails rather than call through
    // null.
    if (info == nullptr) throw CommandError{"the applet library has no Info"};
    struct Item {
        std::int32_t code;
        const char* label;
    };
    const Item texts[] = {{0x1050, "Applet"},      {0x1000, "Description"}, {0x1010, "Category"},
                          {0x1020, "Tags"},        {0x1060, "Version"},     {0x1070, "Build version"},
                          {0x413, "Identifier 1"}, {0x414, "Identifier 2"}};
    // Each text item is asked for with a null size pointer and comes back through value; a failing
    // code is printed in place of the text so the remaining items still show.
    for (const Item& t : texts) {
        const char* value = nullptr;
        const std::int32_t code = info(t.code, 0, 0, nullptr, &value);
        out << t.label << ": " << (code < 0 ? describeError(code) : std::string(text(value))) << "\n";
    }
    // The two binary items are shown only by the size Info returns through the size pointer.
    for (const Item& b : {Item{0x412, "Applet image"}, Item{0x411, "Icon"}}) {
        std::int32_t size = 0;
        const char* data = nullptr;
        const std::int32_t code = info(b.code, 0, 0, &size, &data);
        out << b.label << ": " << (code < 0 ? describeError(code) : std::to_string(size) + " bytes") << "\n";
    }
    // These two items print Info's return value itself, with no output pointers.
    out << "Applet id: " << info(0x880, 0, 0, nullptr, nullptr) << "\n";
    out << "Processes: " << info(0x1200, 0, 0, nullptr, nullptr) << "\n";
    out << "Parameters: " << board.fn().Fg_getNrOfParameter(board.handle()) << "\n";
}

void writeXml(Board& board, const std::string& file, std::ostream& out) {
    std::uint32_t size = 0;
    // The first call, with no buffer, asks for the size only; the second passes a zero-filled
    // buffer one byte larger, so the text always ends in a zero.
    check(board.fn().Fg_getParameterInfoXML(board.handle(), 0, nullptr, &size), "GenApi XML");
    std::vector<char> buffer(size + 1u, '\0');
    size = static_cast<std::uint32_t>(buffer.size());
    check(board.fn().Fg_getParameterInfoXML(board.handle(), 0, buffer.data(), &size), "GenApi XML");
    // Taken up to the first zero byte in the buffer.
    const std::string xml(buffer.data());
    if (file.empty() || file == "-") {
        out << xml;
        return;
    }
    std::ofstream stream(file, std::ios::binary);
    stream << xml;
    // Closed before the check so that a failure while flushing shows in the stream's state.
    stream.close();
    if (!stream) throw CommandError{"cannot write '" + file + "'"};
    out << "GenApi XML written to " << file << " (" << xml.size() << " bytes)\n";
}

void runCommand(Board& board, std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string command = takeArgument(args, "", "a command");
    if (command == "list") {
        listParameters(board, out);
    } else if (command == "info") {
        showInfo(board, out);
    } else if (command == "xml") {
        std::string file;
        // A following word that is itself a command stays in args instead of being taken as the
        // file name.
        if (!args.empty() && !isCommand(args.front())) file = takeArgument(args, "xml", "a file");
        writeXml(board, file, out);
    } else if (command == "get") {
        const Parameter p = resolveParameter(board, takeArgument(args, "get", "a parameter"));
        const std::string value = readValue(board, p);
        out << p.shownName() << " = " << value << "\n";
    } else if (command == "set") {
        const Parameter p = resolveParameter(board, takeArgument(args, "set", "a parameter and a value"));
        const std::string value = takeArgument(args, "set", "a value");
        writeValue(board, p, value);
        out << p.shownName() << " set to " << echoed(value) << "\n";
    } else if (command == "save") {
        const std::string file = configurationFile(args, "save");
        check(board.fn().Fg_saveConfig(board.handle(), file.c_str()), "save " + file);
        out << "configuration saved to " << file << "\n";
    } else if (command == "load") {
        loadConfiguration(board, configurationFile(args, "load"), out, err);
    } else {
        throw CommandError{"unknown command '" + command + "' (see --help)"};
    }
}

}  // namespace fgsim
