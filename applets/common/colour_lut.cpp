// The red, green and blue tables of the colour deliverables, filled from the processing curve,
// loaded from the "[red]", "[green]" and "[blue]" sections of a LUT file, or saved there.
#include "applets/common/applet_core.h"
#include "applets/common/lut_tables.h"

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

}  // namespace orbi::common
