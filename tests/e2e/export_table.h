// What a shared library's own file says about its linking: the names it exports (the defined global
// symbols of an ELF dynamic symbol table, or the name table of a PE export directory), a PE file's
// export ordinals, the modules a PE file imports from, and whether an ELF file binds its own
// symbols first.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

// How many functions a PE file imports from one module, by name and by ordinal.
struct ImportedModule {
    int byName = 0;
    int byOrdinal = 0;
};

// All throw std::runtime_error when the file cannot be read or is not of the format asked for.
std::set<std::string> exportedNames(const std::string& path);
// The ordinal of each name a PE file exports.
std::map<std::string, std::uint32_t> exportOrdinals(const std::string& path);
// By module name as the file writes it.
std::map<std::string, ImportedModule> importedModules(const std::string& path);
// DT_SYMBOLIC, or DF_SYMBOLIC in DT_FLAGS.
bool bindsSymbolically(const std::string& path);
