// The command-line host: opens an applet library on the simulated board and runs commands on it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "sim/tavrin5/host.h"

namespace fgsim {

// A failed command: the message for the user and the applet's code, if any.
struct CommandError {
    std::string message;
};

// Text for an applet error code ("ERR_OUT_OF_RANGE (-6000)").
std::string describeError(std::int32_t code);

// The applet library for an argument: a path when it names a directory or ends in the library
// extension, else a deliverable's name looked up beside this program.
std::string appletPath(const std::string& argument);

bool isCommand(const std::string& word);

// One command and its arguments, taken from the front of args; throws CommandError.
void runCommand(tavrin5::host::Board& board, std::vector<std::string>& args, std::ostream& out);

void listParameters(tavrin5::host::Board& board, std::ostream& out);
void showInfo(tavrin5::host::Board& board, std::ostream& out);
void writeXml(tavrin5::host::Board& board, const std::string& file, std::ostream& out);

}  // namespace fgsim
