#include "applets/common/lut_tables.h"

#include <algorithm>
#include <cstddef>

#include "applets/common/applet_core.h"
#include "applets/common/lut_curve.h"
#include "framework/error_codes.h"

namespace orbi::common {

namespace {

void writeChannel(AppletCore& core, std::int32_t channel, std::int32_t* values) {
    const LutShape& shape = core.lutShape();
    ParameterArrayAccess block{VALUE_TYPE_UINT32, 0, static_cast<std::uint32_t>(shape.entries()), values};
    core.setDesign(shape.designs[channel], &block, 0, VALUE_TYPE_FIELD_RANGE, true);
}

// Writes each channel whole to its design parameter, in channel order, and copies them into the
// tables once all were written. On a failure the channels already written get their tables back,
// each on its own, unless what was sent is that table already; one that does not go back keeps what
// was sent, in the design and in the tables.
template <typename Values>
void sendChannels(AppletCore& core, Values&& valuesOf) {
    const LutShape& shape = core.lutShape();
    const auto enter = [&](std::int32_t channel) {
        std::copy(valuesOf(channel), valuesOf(channel) + shape.entries(), core.lutTable(channel));
    };
    core.lutTable(0);  // allocated before the design is written
    std::int32_t sent = 0;
    try {
        for (; sent < shape.channels; ++sent) writeChannel(core, sent, valuesOf(sent));
    } catch (...) {
        for (std::int32_t c = 0; c < sent; ++c) {
            if (std::equal(valuesOf(c), valuesOf(c) + shape.entries(), core.lutTable(c))) continue;
            try {
                writeChannel(core, c, core.lutTable(c));
            } catch (...) {
                enter(c);
            }
        }
        throw;
    }
    for (std::int32_t c = 0; c < shape.channels; ++c) enter(c);
}

}  // namespace

LutStage::LutStage(AppletCore& core) : core_(core), values_(core.lutStore().staging()) {
    const std::int32_t* tables = core.lutTable(0);
    std::copy(tables,
              tables + static_cast<std::ptrdiff_t>(core.lutShape().channels) * core.lutShape().entries(),
              values_);
}

std::int32_t* LutStage::channel(std::int32_t channel) {
    return values_ + static_cast<std::ptrdiff_t>(channel) * core_.lutShape().entries();
}

void LutStage::commit() {
    sendChannels(core_, [&](std::int32_t c) { return channel(c); });
}

void applyProcessingCurve(AppletCore& core) {
    if (core.cached_FG_LUT_TYPE != LUT_TYPE_PROCESSING) return;
    const LutShape& shape = core.lutShape();
    // Every channel holds the same curve: it is computed once and sent to each.
    std::int32_t* curve = core.lutStore().staging();
    computeLutCurve(curve, shape.inBits, shape.outBits, core.cached_FG_PROCESSING_GAIN,
                    core.cached_FG_PROCESSING_GAMMA, core.cached_FG_PROCESSING_OFFSET,
                    core.cached_FG_PROCESSING_INVERT);
    sendChannels(core, [&](std::int32_t) { return curve; });
}

namespace {

void readSection(LutFile& file, const char* path, const char* tag, const LutShape& shape,
                 std::int32_t* table) {
    LutChannel section;
    // The reader keeps no more entries than the table has: a file declaring more gives its first ones.
    if (file.readLutChannel(path, section, tag, shape.entries()) != 0 || !file.sectionFound() ||
        section.nrOfElements < 1) {
        throwError(ERR_FILE_IO);
    }
    const bool inRange = std::all_of(section.values.begin(), section.values.end(), [&](std::int32_t v) {
        return v >= 0 && static_cast<std::uint32_t>(v) <= shape.largestValue();
    });
    if (!inRange) throwError(ERR_FILE_IO);
    std::copy(section.values.begin(), section.values.end(), table);
}

}  // namespace

void loadLutSections(AppletCore& core, const char* path, const char* const* tags) {
    if (core.cached_FG_LUT_TYPE != LUT_TYPE_CUSTOM || path == nullptr || *path == '\0') return;
    LutFile file;
    if (!file.exists(path)) throwError(ERR_FILE_NOT_FOUND);
    const LutShape& shape = core.lutShape();
    LutStage stage(core);
    for (std::int32_t c = 0; c < shape.channels; ++c)
        readSection(file, path, tags[c], shape, stage.channel(c));
    file.close();
    stage.commit();
}

LutChannel fileChannelOf(AppletCore& core, std::int32_t channel, std::int32_t id) {
    const std::int32_t* table = core.lutTable(channel);
    LutChannel out;
    out.values.assign(table, table + core.lutShape().entries());
    out.id = id;
    out.nrOfElements = core.lutShape().entries();
    return out;
}

void finishLutSave(LutFile& file, std::int32_t writeResult) {
    const std::int32_t closeResult = file.close();
    if (writeResult != 0 || closeResult != 0) throwError(ERR_FILE_IO);
}

}  // namespace orbi::common
