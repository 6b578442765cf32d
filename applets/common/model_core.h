// What both applet models take alike from their deliverable's definition: the core profile, the
// constants of the image path, the configuration lists and the dispatch table over the model's
// own rows. Each model's FgZoWrapperImpl derives from it with its definition type.
#pragma once

#include <cstdint>

#include "applets/common/applet_core.h"
#include "applets/common/config_engine.h"

namespace orbi::common {

template <typename Definition>
class ModelCore : public AppletCore {
public:
    const Definition& definition() const { return definition_; }
    const ConfigLists& configLists() const override { return definition_.configLists; }
    const DispatchTable& dispatchTable() const override {
        // One deliverable per library, so one table per process and model.
        static const DispatchTable table(definition_.core, modelRows_());
        return table;
    }

protected:
    // Reads no board, SDK library or applet image; those come later in Std_entry.
    ModelCore(std::int32_t portCount, const Definition& definition, TableSpan<DispatchRow> (*modelRows)())
        : AppletCore(portCount, definition.core, definition.imagePath),
          definition_(definition),
          modelRows_(modelRows) {}

    const Definition& definition_;

private:
    TableSpan<DispatchRow> (*modelRows_)();
};

}  // namespace orbi::common
