/*
 * Provides the grey applets' single lookup table. GreyLut routes the three LutRoutines calls to
 * the free functions here: fill the table from the processing curve, load it from a LUT file's
 * "[gray]" section, or save it. greyLutRoutines hands out one static GreyLut. greyLutShape
 * describes the table for the shared LUT code: one channel, 16 bits in and out, and no enable
 * needed before processing.
 */
#include "applets/grey/grey_lut.h"

#include "applets/common/applet_core.h"
#include "applets/common/lut_tables.h"

namespace orbi::grey {

namespace {

// Section id of the grey table in LUT files.
constexpr std::int32_t GREY_CHANNEL_ID = 3;

class GreyLut final : public common::LutRoutines {
public:
    void applyProcessingLut(common::AppletCore& core) const override { applyGreyProcessingLut(core); }
    void applyCustomLutFile(common::AppletCore& core, const char* path) const override {
        applyGreyCustomLutFile(core, path);
    }
    void saveLutTablesToFile(common::AppletCore& core, const char* path) const override {
        saveGreyLutTableToFile(core, path);
    }
};

}  // namespace

void applyGreyProcessingLut(common::AppletCore& core) {
    common::applyProcessingCurve(core);
}

void applyGreyCustomLutFile(common::AppletCore& core, const char* path) {
    // One tag, matching the table's single channel.
    static const char* const tags[] = {"[gray]"};
    common::loadLutSections(core, path, tags);
}

void saveGreyLutTableToFile(common::AppletCore& core, const char* path) {
    // A null or empty path saves nothing and reports nothing.
    if (path == nullptr || *path == '\0') return;
    const LutChannel grey = common::fileChannelOf(core, 0, GREY_CHANNEL_ID);
    LutFile file;
    // The result of the write goes to finishLutSave, which handles it.
    common::finishLutSave(file, file.writeGreyLut(path, grey));
}

const common::LutRoutines& greyLutRoutines() {
    static const GreyLut routines;
    return routines;
}

common::LutShape greyLutShape() {
    common::LutShape lut{};
    lut.routines = &greyLutRoutines();
    lut.channels = 1;
    lut.inBits = 16;
    lut.outBits = 16;
    lut.gainMaximum = GREY_GAIN_MAXIMUM;
    lut.processingNeedsEnable = false;
    // The one table is written through this design parameter.
    lut.designs[0] = common::DesignParam::Device1_Process0_LookupTable_LookupTable_LUTcontent;
    return lut;
}

}  // namespace orbi::grey
