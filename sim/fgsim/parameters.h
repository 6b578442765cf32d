// Parameters as fgsim's commands name them: found through the applet's look-up and its parameter
// information, read and written with the value type of their kind, and described for the user.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sim/tavrin5/host.h"

namespace fgsim {

// One parameter, or one element of an array parameter.
struct Parameter {
    std::int32_t id = 0;
    std::string name;
    // Null for a parameter that the parameter information does not list (the SDK library's own).
    const tavrin5::ParameterInfoNode* node = nullptr;
    std::optional<std::uint32_t> index;

    // "FG_LUT_VALUE_RED[5]" or "FG_WIDTH".
    std::string shownName() const;
};

// The applet's name as it tells it (Info), for messages.
std::string appletName(tavrin5::host::Board& board);

// Every node of the parameter information in build order, categories included, with its depth.
void forEachNode(tavrin5::host::Board& board,
                 const std::function<void(const tavrin5::ParameterInfoNode&, int depth)>& visit);
const tavrin5::ParameterInfoNode* findNodeById(tavrin5::host::Board& board, std::int32_t id);
const tavrin5::ParameterInfoNode* findNodeByName(tavrin5::host::Board& board, const std::string& name);

// NAME, ID, NAME[INDEX] or ID[INDEX]; throws CommandError naming what is wrong with it.
Parameter resolveParameter(tavrin5::host::Board& board, const std::string& argument);

// The value as get shows it; throws CommandError.
std::string readValue(tavrin5::host::Board& board, const Parameter& parameter);
// The value as the parameter's read-back compares with a file's text: numbers in decimal, an
// enumeration's number, a string without quotes. The code of the read, 0 on success.
std::int32_t readPlainValue(tavrin5::host::Board& board, const Parameter& parameter, std::string* value);
// Parses the text in the parameter's form and writes it; throws CommandError, with what the
// parameter allows when the applet refuses the value.
void writeValue(tavrin5::host::Board& board, const Parameter& parameter, const std::string& value);

// Limits and step, or entries, as list shows them; empty when the kind has none.
std::string limitsText(const tavrin5::ParameterInfoNode& node);
// An enumeration entry as list and messages show it: "Software=4 (ATM_SOFTWARE)".
std::string entryText(const tavrin5::ParameterInfoNode& node, std::int32_t entry);
const char* kindName(std::int32_t kind);
// Code page 1252 text of the tree as UTF-8.
std::string shown(const char* text);
// A value as messages repeat it: a long one cut, with its length.
std::string echoed(const std::string& value);
// A double for people: whole numbers without exponent, others in the shortest form that reads
// back to the same double, so that a limit shown is a value that set takes.
std::string readableNumber(double value);

}  // namespace fgsim
