#include "sim/tavrin5/host.h"
#include "tests/e2e/export_table.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

const std::set<std::string> appletInterface = {
    "Fg_AcquireEx", "Fg_AllocShading", "Fg_FreeGrabber", "Fg_FreeShading", "Fg_freeParameterStringWithType",
    "Fg_getAppletId", "Fg_getEventMask", "Fg_getEventName", "Fg_getLastErrorNumber",
    "Fg_getLastPicNumberBlockingEx", "Fg_getLastPicNumberEx", "Fg_getNrOfParameter", "Fg_getParameterId",
    "Fg_getParameterIdByName", "Fg_getParameterInfo", "Fg_getParameterInfoXML", "Fg_getParameterName",
    "Fg_getParameterWithType", "Fg_getStatusEx", "Fg_loadConfig", "Fg_saveConfig", "Fg_setParameterWithType",
    "Fg_stopAcquireEx", "Info", "Shad_FreeAccess", "Shad_GetAccess", "Shad_GetMaxLine",
    "Shad_SetFixedPatternNoiseLine", "Shad_SetMultValueLine", "Shad_SetSubValueLine", "Shad_WriteActLine",
    "Std_entry"};

std::string listed(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += " " + name;
    }
    return text;
}

TEST(ExportTable, EveryAppletLibraryExportsExactlyTheInterface) {
    ASSERT_EQ(appletInterface.size(), 32u);
    std::stringstream deliverables(ORBI_CHECKED_DELIVERABLES);
    std::string name;
    while (std::getline(deliverables, name, ',')) {
        const std::set<std::string> exported = exportedNames(tavrin5::host::libraryBeside(name));
        std::set<std::string> missing;
        std::set<std::string> extra;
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

}  // namespace
