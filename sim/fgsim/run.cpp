// A whole run of fgsim: the applet library, a fresh board, the commands in order.
#include <exception>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/fgsim/fgsim.h"
#include "support/platform/os.h"

namespace fgsim {

namespace {

// Printed to out with status 0 for --help or -h, and to err with status 2 when there are fewer
// than two arguments.
const char* const usage =
    "usage: fgsim <applet> <command> [<command> ...]\n"
    "\n"
    "Starts the applet library on board 0 of a fresh simulated board and runs the commands in order.\n"
    "Every run starts anew: nothing is kept from one run to the next but the files that save writes.\n"
    "<applet> is a deliverable's name (Velmora, Tresquin, Durnast, Ombrelt, Kivvel), looked up beside\n"
    "fgsim, or the path of an applet library.\n"
    "\n"
    "commands:\n"
    "  list                 the parameters as the parameter information gives them: name, id, kind,\n"
    "                       access, limits and step or entries, unit and display name, by category;\n"
    "                       then the SDK library's own parameters that the applet passes on\n"
    "  info                 what the applet tells about itself (Info)\n"
    "  xml [FILE]           the GenApi XML of the parameters, to FILE or to the output\n"
    "  get PARAMETER        the value of a parameter\n"
    "  set PARAMETER VALUE  writes a parameter\n"
    "  save FILE.tcf        saves the configuration\n"
    "  load FILE.tcf        loads a configuration; when the applet refuses the file, says why; warns of\n"
    "                       every value in the file that the applet did not take (it keeps the old one)\n"
    "\n"
    "PARAMETER is a name (FG_WIDTH) or an id (100). An id also reaches the direct-access parameters\n"
    "(DZOA_..., DRA_...) that the applet's name look-up does not take. One value of an array is\n"
    "NAME[INDEX] or ID[INDEX]: FG_LUT_VALUE_RED[5].\n"
    "VALUE: integers and numbers in decimal, '.' as the decimal point. An enumeration takes an entry's\n"
    "name (in quotes when it has blanks), its constant name or its number: list shows them as\n"
    "Software=4 (ATM_SOFTWARE). A double listed without a step takes any value within its limits.\n"
    "A software trigger (FG_SENDSOFTWARETRIGGER) of an area-scan applet needs the software trigger mode\n"
    "and FG_TRIGGERSTATE active, in the same run:\n"
    "  fgsim Velmora set FG_AREATRIGGERMODE ATM_SOFTWARE set FG_TRIGGERSTATE TS_ACTIVE \\\n"
    "        set FG_SENDSOFTWARETRIGGER 1\n"
    "ORBI_ENABLE_DRA=1 and ORBI_ENABLE_DZOA=1 in the environment add the direct-access parameters.\n"
    "\n"
    "example: fgsim Velmora load day.tcf set FG_WIDTH 512 get FG_WIDTH save night.tcf\n";

// Each line of a message as a line of its own, "fgsim: " in front.
void printError(const std::string& message, std::ostream& err) {
    // getline gives each line of a multi-line message its own prefix; a last line without '\n' is
    // still printed, and an empty message prints nothing.
    std::istringstream lines(message);
    std::string line;
    while (std::getline(lines, line)) err << "fgsim: " << line << "\n";
}

}  // namespace

// The argument is used as a path when it ends in the platform's library extension and is longer
// than the extension alone, or when it has a directory part. Otherwise, a deliverable name such as
// Velmora is looked up through libraryBeside.
std::string appletPath(const std::string& argument) {
    const std::string extension = orbi::os::libraryExtension();
    const bool hasExtension =
        argument.size() > extension.size() &&
        argument.compare(argument.size() - extension.size(), extension.size(), extension) == 0;
    if (hasExtension || !orbi::os::directoryOf(argument).empty()) return argument;
    return tavrin5::host::libraryBeside(argument);
}

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // Any argument equal to --help or -h shows the usage, even one meant as a command's value, and
    // this is checked before anything is opened.
    for (const std::string& a : arguments) {
        if (a == "--help" || a == "-h") {
            out << usage;
            return 0;
        }
    }
    // An applet with no command counts as a usage error.
    if (arguments.size() < 2) {
        err << usage;
        return 2;
    }
    // The applet argument is dropped, leaving only the commands for runCommand.
    std::vector<std::string> args(arguments.begin() + 1, arguments.end());
    try {
        std::string loadError;
        auto library = tavrin5::host::AppletLibrary::open(appletPath(arguments.front()), &loadError);
        if (!library) {
            printError(loadError, err);
            return 1;
        }
        std::int32_t error = 0;
        auto board = tavrin5::host::Board::open(library, 0, 0, &error);
        if (!board) {
            printError("the applet did not start: " + describeError(error), err);
            return 1;
        }
        while (!args.empty()) runCommand(*board, args, out, err);
        const std::int32_t closed = board->close();
        if (closed < 0) {
            printError("closing the board: " + describeError(closed), err);
            return 1;
        }
        return 0;
    } catch (const CommandError& e) {
        printError(e.message, err);
    } catch (const std::exception& e) {
        printError(e.what(), err);
    }
    return 1;
}

}  // namespace fgsim
