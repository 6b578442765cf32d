// Building blocks of the lookup-table routines, colour and grey alike: new contents are staged
// beside the tables (lut_store.h) and sent channel by channel; they enter the tables once the design
// took every channel, and a failure writes the channels already sent back, so the tables never report
// entries the design does not hold.
#pragma once

#include <cstdint>

#include "framework/lut_file.h"

namespace orbi::common {

class AppletCore;

class LutStage {
public:
    // Starts from the current tables, in the board's staging buffer.
    explicit LutStage(AppletCore& core);
    std::int32_t* channel(std::int32_t channel);
    // Writes each channel whole to its design parameter, in channel order, and copies them into
    // the tables once all were written. The first failing write is thrown, after the channels
    // before it got their previous contents back (one whose write-back fails keeps the new).
    void commit();

private:
    AppletCore& core_;
    std::int32_t* values_;
};

// The processing curve of the cached processing values in every channel, sent to the design as
// LutStage::commit sends; nothing while another type than the processing type is chosen.
void applyProcessingCurve(AppletCore& core);

// Loads a LUT file, one section per channel (tags in channel order), while the custom type is
// chosen and path is not empty. A missing file is ERR_FILE_NOT_FOUND. Every section is checked
// before anything is sent: one that cannot be read, that the file lacks, that declares fewer than
// 1 entry, or that holds a value outside 0 to the largest value is ERR_FILE_IO, with tables and
// design unchanged. A section declaring more entries than the table has gives its first ones;
// entries past the file's count keep their values.
void loadLutSections(AppletCore& core, const char* path, const char* const* tags);

// The table of a channel as a file channel with the given section id.
LutChannel fileChannelOf(AppletCore& core, std::int32_t channel, std::int32_t id);

// Closes the file; ERR_FILE_IO unless writing and closing both succeeded.
void finishLutSave(LutFile& file, std::int32_t writeResult);

}  // namespace orbi::common
