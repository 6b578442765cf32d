/*
 * Checks each deliverable's applet library, found beside the test program, against a fixed
 * interface of 32 names: it must export exactly those names; on Windows it must number them in
 * byte order and import only from allowed modules, the applet runtime and hardware library by
 * ordinal only; elsewhere it must bind symbolically. Deliverables come from
 * ORBI_CHECKED_DELIVERABLES as a comma-separated list, and each test loops over all of them with
 * non-fatal expectations, so one failing library does not stop the others from being checked.
 */
#include "tests/e2e/export_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "sim/tavrin5/host.h"
#include "support/platform/os.h"

namespace {

// clang-format off
const std::set<std::string> appletInterface = {
    "Fg_AcquireEx", "Fg_AllocShading", "Fg_FreeGrabber", "Fg_FreeShading", "Fg_freeParameterStringWithType",
    "Fg_getAppletId", "Fg_getEventMask", "Fg_getEventName", "Fg_getLastErrorNumber",
    "Fg_getLastPicNumberBlockingEx", "Fg_getLastPicNumberEx", "Fg_getNrOfParameter", "Fg_getParameterId",
    "Fg_getParameterIdByName", "Fg_getParameterInfo", "Fg_getParameterInfoXML", "Fg_getParameterName",
    "Fg_getParameterWithType", "Fg_getStatusEx", "Fg_loadConfig", "Fg_saveConfig", "Fg_setParameterWithType",
    "Fg_stopAcquireEx", "Info", "Shad_FreeAccess", "Shad_GetAccess", "Shad_GetMaxLine",
    "Shad_SetFixedPatternNoiseLine", "Shad_SetMultValueLine", "Shad_SetSubValueLine", "Shad_WriteActLine",
    "Std_entry"};
// clang-format on

std::string listed(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += " " + name;
    }
    return text;
}

TEST(ExportTable, EveryAppletLibraryExportsExactlyTheInterface) {
    // A name written twice in the initializer would collapse silently, so the count guards the
    // list itself; the ordinal test relies on the names running 1 to 32.
    ASSERT_EQ(appletInterface.size(), 32u);
    std::stringstream deliverables(ORBI_CHECKED_DELIVERABLES);
    std::string name;
    // An empty list runs no iteration, and the test then passes without checking anything.
    while (std::getline(deliverables, name, ',')) {
        const std::set<std::string> exported = exportedNames(tavrin5::host::libraryBeside(name));
        std::set<std::string> missing;
        std::set<std::string> extra;
        // Both directions are collected so that one failure message names every missing and every
        // extra export at once.
        for (const std::string& expected : appletInterface) {
            if (exported.count(expected) == 0) {
                missing.insert(expected);
            }
        }
        for (const std::string& found : exported) {
            if (appletInterface.count(found) == 0) {
                extra.insert(found);
            }
        }
        EXPECT_TRUE(missing.empty()) << name << " lacks" << listed(missing);
        EXPECT_TRUE(extra.empty()) << name << " also exports" << listed(extra);
    }
}

// On Windows the SDK library may bind by ordinal: each name is numbered by its place in byte order.
TEST(ExportTable, EveryAppletLibraryNumbersItsExportsInNameOrder) {
    // Skipped on any platform whose library extension is not .dll.
    if (std::string(orbi::os::libraryExtension()) != ".dll") {
        GTEST_SKIP() << "ordinals are a PE matter";
    }
    std::stringstream deliverables(ORBI_CHECKED_DELIVERABLES);
    std::string name;
    while (std::getline(deliverables, name, ',')) {
        const std::map<std::string, std::uint32_t> ordinals =
            exportOrdinals(tavrin5::host::libraryBeside(name));
        EXPECT_EQ(ordinals.size(), appletInterface.size()) << name;
        // In byte order the 23 Fg_ names come first, so Info is 24th, and Std_entry, after the
        // seven Shad_ names, is last at 32. A missing name reads as 0, which no position equals,
        // so the check fails instead of throwing.
        EXPECT_EQ(ordinals.count("Info") ? ordinals.at("Info") : 0u, 24u) << name;
        EXPECT_EQ(ordinals.count("Std_entry") ? ordinals.at("Std_entry") : 0u, 32u) << name;
        // std::set orders std::string by bytes, as unsigned char.
        std::uint32_t position = 0;
        for (const std::string& expected : appletInterface) {
            // Positions run from 1 in set order, so the check expects an ordinal base of 1 with no
            // gaps.
            ++position;
            const auto found = ordinals.find(expected);
            EXPECT_EQ(found == ordinals.end() ? 0u : found->second, position) << name << " " << expected;
        }
    }
}

// How each applet library links: on Windows it imports from the system, the C runtime, the applet
// runtime and the hardware library only, the latter two by ordinal; elsewhere it binds its own
// symbols first, so that two applet libraries in one process keep apart.
TEST(ExportTable, EveryAppletLibraryLinksAsAnAppletLibrary) {
    struct Allowed {
        const char* module;
        bool byOrdinalOnly;
    };
    // Module names must match exactly as the file writes them, case included; system and C runtime
    // imports may be by name or by ordinal.
    const Allowed allowed[] = {
        {"KERNEL32.dll", false}, {"msvcrt.dll", false}, {"morvik.dll", true}, {"orbi_hw.dll", true}};
    std::stringstream deliverables(ORBI_CHECKED_DELIVERABLES);
    std::string name;
    while (std::getline(deliverables, name, ',')) {
        const std::string path = tavrin5::host::libraryBeside(name);
        // Off Windows only symbolic binding is checked; the import rules apply to PE files only.
        if (std::string(orbi::os::libraryExtension()) != ".dll") {
            EXPECT_TRUE(bindsSymbolically(path)) << name << " lacks DT_SYMBOLIC / DF_SYMBOLIC";
            continue;
        }
        const std::map<std::string, ImportedModule> imports = importedModules(path);
        // Both libraries must actually be imported, not merely be allowed.
        EXPECT_GT(imports.count("morvik.dll"), 0u) << name;
        EXPECT_GT(imports.count("orbi_hw.dll"), 0u) << name;
        for (const auto& [module, functions] : imports) {
            const Allowed* rule = nullptr;
            for (const Allowed& a : allowed) {
                if (module == a.module) rule = &a;
            }
            if (rule == nullptr) {
                // Any module missing from the allowed list fails, and its counts are not examined.
                ADD_FAILURE() << name << " imports from " << module;
                continue;
            }
            if (rule->byOrdinalOnly) {
                EXPECT_EQ(functions.byName, 0) << name << " imports by name from " << module;
                EXPECT_GT(functions.byOrdinal, 0) << name << " imports nothing by ordinal from " << module;
            }
        }
    }
}

}  // namespace
