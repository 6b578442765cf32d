// The command-line host: opens an applet library on the simulated board and runs commands on it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "sim/tavrin5/host.h"

namespace fgsim {

// A failed command: the message for the user, one line or more.
struct CommandError {
    std::string message;
};

// A whole run: the arguments after the program's name; what it prints goes to out, errors and
// warnings (each line starting "fgsim: ") to err. The exit code: 0, 1 for a failure, 2 for a
// wrong call.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Text for an applet error code ("ERR_OUT_OF_RANGE (-6000): ...").
std::string describeError(std::int32_t code);

// The applet library for an argument: a path when it names a directory or ends in the library
// extension, else a deliverable's name looked up beside this program.
std::string appletPath(const std::string& argument);

bool isCommand(const std::string& word);

// One command and its arguments, taken from the front of args; throws CommandError.
void runCommand(tavrin5::host::Board& board, std::vector<std::string>& args, std::ostream& out,
                std::ostream& err);

void listParameters(tavrin5::host::Board& board, std::ostream& out);
void showInfo(tavrin5::host::Board& board, std::ostream& out);
void writeXml(tavrin5::host::Board& board, const std::string& file, std::ostream& out);

// Loads a configuration file. When the applet refuses it, the file is read to name the cause; when
// it takes it, every value of the file that the applet did not take is warned of on err.
void loadConfiguration(tavrin5::host::Board& board, const std::string& file, std::ostream& out,
                       std::ostream& err);

}  // namespace fgsim
