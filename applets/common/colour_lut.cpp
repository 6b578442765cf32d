// The red, green and blue tables of the colour deliverables, filled from the processing curve,
// loaded from the "[red]", "[green]" and "[blue]" sections of a LUT file, or saved there.
#include "applets/common/applet_core.h"
#include "applets/common/lut_tables.h"
#include "applets/common/shared_limits.h"

namespace orbi::common {

namespace {

class ColourLut final : public LutRoutines {
public:
    void applyProcessingLut(AppletCore& core) const override { applyProcessingCurve(core); }

    void applyCustomLutFile(AppletCore& core, const char* path) const override {
        static const char* const tags[] = {"[red]", "[green]", "[blue]"};
        loadLutSections(core, path, tags);
    }

    void saveLutTablesToFile(AppletCore& core, const char* path) const override {
        if (path == nullptr || *path == '\0') return;
        const LutChannel red = fileChannelOf(core, 0, 0);
        const LutChannel green = fileChannelOf(core, 1, 1);
        const LutChannel blue = fileChannelOf(core, 2, 2);
        LutFile file;
        finishLutSave(file, file.writeRgbLut(path, red, green, blue));
    }
};

}  // namespace

const LutRoutines& colourLutRoutines() {
    static const ColourLut routines;
    return routines;
}

LutShape colourLutShape(std::uint32_t outBits, bool processingNeedsEnable) {
    LutShape lut{};
    lut.routines = &colourLutRoutines();
    lut.channels = 3;
    lut.inBits = 14;
    lut.outBits = outBits;
    lut.gainMaximum = PROCESSING_GAIN_MAXIMUM;
    lut.processingNeedsEnable = processingNeedsEnable;
    lut.designs[0] = DesignParam::Device1_Process0_LookupTable_R_LUTcontent;
    lut.designs[1] = DesignParam::Device1_Process0_LookupTable_G_LUTcontent;
    lut.designs[2] = DesignParam::Device1_Process0_LookupTable_B_LUTcontent;
    return lut;
}

}  // namespace orbi::common
