// The names a shared library exports, read from the file itself: the defined global symbols of an
// ELF dynamic symbol table, or the name table of a PE export directory.
#pragma once

#include <set>
#include <string>

// Throws std::runtime_error when the file cannot be read or is neither format.
std::set<std::string> exportedNames(const std::string& path);
