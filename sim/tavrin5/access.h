// Typed reads and writes of one parameter of the design store.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sim/tavrin5/board.h"
#include "sim/tavrin5/value_types.h"

namespace tavrin5 {

// Hands out a copy of a text for value type 22.
using HandOut = std::function<char*(const std::string&)>;

// 0, or an error code; *shown receives the value read as text.
std::int32_t readParameter(const Parameter& p, void* value, std::int32_t valueType, const HandOut& handOut,
                           std::string* shown);
// 0, or an error code; *shown receives the value written as text (as far as it could be decoded).
// With commit false nothing is stored: the call only checks and describes.
std::int32_t writeParameter(Parameter& p, const void* value, std::int32_t valueType, bool commit,
                            std::string* shown);

// Text in the description's form for a scalar or one element, as the hardware would set it:
// limits and read-only are not checked. False when the text does not fit the type.
bool setFromText(Parameter& p, const std::string& text, std::uint32_t element, bool isElement);
// The value (or one element) as text; false for an element index beyond the array.
bool valueText(const Parameter& p, std::uint32_t element, bool isElement, std::string* text);

}  // namespace tavrin5
