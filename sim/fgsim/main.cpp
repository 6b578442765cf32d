// fgsim: runs an applet library on the simulated board.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "sim/fgsim/fgsim.h"
#include "support/platform/os.h"

namespace {

const char* const usage =
    "usage: fgsim <applet> <command> [<command> ...]\n"
    "\n"
    "Starts the applet library on board 0 of the simulated board and runs the commands in order.\n"
    "<applet> is a deliverable's name (Velmora, Tresquin, Durnast, ...), looked up beside fgsim, or\n"
    "the path of an applet library.\n"
    "\n"
    "commands:\n"
    "  list              the parameters as the parameter information gives them: name, id, kind,\n"
    "                    access, limits or entries, unit and display name, by category\n"
    "  info              what the applet tells about itself (Info)\n"
    "  xml [FILE]        the GenApi XML of the parameters, to FILE or to the output\n"
    "  get NAME          the value of a parameter\n"
    "  set NAME VALUE    writes a parameter; an enumeration takes an entry's name or a number\n"
    "  save FILE.tcf     saves the configuration\n"
    "  load FILE.tcf     loads a configuration\n"
    "\n"
    "example: fgsim Velmora load day.tcf set FG_WIDTH 512 get FG_WIDTH save night.tcf\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << usage;
            return 0;
        }
    }
    if (args.size() < 2) {
        std::cerr << usage;
        return 2;
    }
    const std::string path = fgsim::appletPath(args.front());
    args.erase(args.begin());
    try {
        std::string loadError;
        auto library = tavrin5::host::AppletLibrary::open(path, &loadError);
        if (!library) {
            std::cerr << "fgsim: " << loadError << "\n";
            return 1;
        }
        std::int32_t error = 0;
        auto board = tavrin5::host::Board::open(library, 0, 0, &error);
        if (!board) {
            std::cerr << "fgsim: the applet did not start: " << fgsim::describeError(error) << "\n";
            return 1;
        }
        while (!args.empty()) fgsim::runCommand(*board, args, std::cout);
        const std::int32_t closed = board->close();
        if (closed < 0) {
            std::cerr << "fgsim: closing the board: " << fgsim::describeError(closed) << "\n";
            return 1;
        }
        return 0;
    } catch (const fgsim::CommandError& e) {
        std::cerr << "fgsim: " << e.message << "\n";
    } catch (const std::exception& e) {
        std::cerr << "fgsim: " << e.what() << "\n";
    }
    return 1;
}

namespace fgsim {

std::string appletPath(const std::string& argument) {
    const std::string extension = orbi::os::libraryExtension();
    const bool hasExtension =
        argument.size() > extension.size() &&
        argument.compare(argument.size() - extension.size(), extension.size(), extension) == 0;
    if (hasExtension || !orbi::os::directoryOf(argument).empty()) return argument;
    return tavrin5::host::libraryBeside(argument);
}

}  // namespace fgsim
