// Output format: which of the design's output-format inputs reaches memory, and the bit shift that
// places its pixel bits in the output word; and the image selector, which passes one image of a
// period.
#include <cstdint>

#include "applets/common/applet_core.h"
#include "applets/common/setter.h"
#include "applets/common/shared_limits.h"

namespace orbi::common {

namespace {

// Nominal bits of an output-format code; ERR_INTERNAL for a code that has none.
std::int32_t nominalBits(std::int32_t format) {
    struct Row {
        std::int32_t format;
        std::int32_t bits;
    };
    // Codes and their nominal bits, searched linearly: code 5 gives 10, code 8 gives 1.
    static constexpr Row rows[] = {{1, 16}, {6, 16},  {2, 8},  {3, 8},   {50, 8}, {4, 32}, {20, 32},
                                   {5, 10}, {21, 10}, {7, 12}, {22, 12}, {8, 1},  {9, 14}, {23, 14}};
    for (const Row& row : rows) {
        if (row.format == format) return row.bits;
    }
    // A code missing from the rows, for example 0, ends here.
    throwError(ERR_INTERNAL);
}

constexpr std::int32_t ALIGN_RIGHT = 0;
constexpr std::int32_t ALIGN_LEFT = 1;
constexpr std::int32_t ALIGN_CUSTOM = 2;

}  // namespace

std::int32_t AppletCore::set_FG_FORMAT(std::int32_t value, bool throwOnError) {
    if (!acceptsEnumValue(FG_FORMAT, value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Searching while writing would leave every converter discarding when no input has the code.
    bool carried = false;
    // The value must be the format code of at least one output input; otherwise nothing is written
    // and the call is ERR_OUT_OF_RANGE.
    for (std::int32_t j = 0; j < outputInputs_.count(); ++j) {
        carried = carried || outputInputs_.input(j).formatCode == value;
    }
    if (!carried) return refuse(ERR_OUT_OF_RANGE, throwOnError);

    const std::int32_t result = commit(*this, cached_FG_FORMAT, value, throwOnError, [&] {
        // Should several inputs carry the code, each gets discard 0, and the last of them gives
        // selected and bits.
        std::uint32_t selected = 0;
        std::int32_t bits = 0;
        // The converters' discard flags go by id, in input order.
        for (std::int32_t j = 0; j < outputInputs_.count(); ++j) {
            const OutputFormatInput& input = outputInputs_.input(j);
            std::uint32_t discard = 1;
            if (input.formatCode == value) {
                selected = static_cast<std::uint32_t>(j);
                bits = input.bits;
                discard = 0;
            }
            // Only inputs with a converter get a discard write, and all of those are written
            // before the shift and the source selection; a nonzero result is ERR_INTERNAL.
            if (input.convert && writeConverterDiscard(j, discard) != 0) throwError(ERR_INTERNAL);
        }
        std::int32_t alignment = 0;
        get_FG_BITALIGNMENT(&alignment);
        std::int32_t custom = 0;
        // The custom shift is read only for custom alignment; the other alignments ignore it.
        if (alignment == ALIGN_CUSTOM) get_FG_CUSTOM_BIT_SHIFT_RIGHT(&custom);
        applyOutputShift(custom, alignment, bits);
        writeDesignUInt32(DesignParam::Device1_Process0_OutputFormat_FG_FORMAT_SelectSource, selected);
    });
    // The custom shift's maximum follows the new format only after a successful change.
    if (result == 0) refreshRange_FG_CUSTOM_BIT_SHIFT_RIGHT();
    return result;
}

void AppletCore::get_FG_FORMAT(std::int32_t* out) {
    outValue(out) = cached_FG_FORMAT;
}

void AppletCore::applyOutputShift(std::int32_t custom, std::int32_t alignment, std::int32_t bits) {
    const std::int32_t maxBits = outputInputs_.maxBits();
    const std::int32_t kept = imagePathConstants().outputShiftBits;
    std::int32_t shift = 0;
    switch (alignment) {
        case ALIGN_RIGHT:
            // With maxBits 16 and kept 12, 8 bits shift by 8 and 14 bits by 4 (16 - 12).
            shift = bits > kept ? maxBits - kept : maxBits - bits;
            break;
        case ALIGN_LEFT:
            // Left alignment ignores kept: 14 bits in 16 shift by 2.
            shift = maxBits - bits;
            break;
        case ALIGN_CUSTOM:
            // Custom adds the user's shift: custom 3 with 8 bits in 16 gives 11. A result outside
            // 0..maxBits - 1 is ERR_OUT_OF_RANGE, thrown after the discard flags were already
            // written.
            shift = custom + maxBits - bits;
            if (shift < 0 || shift > maxBits - 1) throwError(ERR_OUT_OF_RANGE);
            break;
        default:
            throwError(ERR_INTERNAL);
    }
    // A negative shift travels as its two's complement.
    writeDesignUInt32(DesignParam::Device1_Process0_OutputFormat_DynamicShift_Shift_Value,
                      static_cast<std::uint32_t>(shift));
}

std::int32_t AppletCore::set_FG_BITALIGNMENT(std::int32_t value, bool throwOnError) {
    if (!acceptsEnumValue(FG_BITALIGNMENT, value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Re-runs set_FG_FORMAT with the current format, so the discard flags and shift are written
    // again. Its shift reads the alignment through get_FG_BITALIGNMENT, so it sees the new value
    // only if commit has cached it before this action runs.
    return commit(*this, cached_FG_BITALIGNMENT, value, throwOnError, [&] {
        std::int32_t format = 0;
        get_FG_FORMAT(&format);
        set_FG_FORMAT(format, true);
    });
}

void AppletCore::get_FG_BITALIGNMENT(std::int32_t* out) {
    outValue(out) = cached_FG_BITALIGNMENT;
}

std::int32_t AppletCore::set_FG_CUSTOM_BIT_SHIFT_RIGHT(std::int32_t value, bool throwOnError) {
    std::int32_t format = 0;
    get_FG_FORMAT(&format);
    std::int32_t bits = 0;
    try {
        // The bound comes from the nominal bits of the current format; a format without nominal
        // bits is ERR_INTERNAL.
        bits = nominalBits(format);
    } catch (...) {
        return refuse(ERR_INTERNAL, throwOnError);
    }
    // Comparing as unsigned rejects negatives too: with 10 nominal bits the range is 0..9, and -1
    // becomes 0xFFFFFFFF.
    if (static_cast<std::uint32_t>(value) > static_cast<std::uint32_t>(bits - 1)) {
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    }
    // The change reaches the design through alignment and format: set_FG_BITALIGNMENT re-applies
    // the alignment, which re-applies the format and recomputes the shift.
    return commit(*this, cached_FG_CUSTOM_BIT_SHIFT_RIGHT, value, throwOnError, [&] {
        std::int32_t alignment = 0;
        get_FG_BITALIGNMENT(&alignment);
        set_FG_BITALIGNMENT(alignment, true);
    });
}

void AppletCore::get_FG_CUSTOM_BIT_SHIFT_RIGHT(std::int32_t* out) {
    outValue(out) = cached_FG_CUSTOM_BIT_SHIFT_RIGHT;
}

void AppletCore::refreshRange_FG_CUSTOM_BIT_SHIFT_RIGHT() {
    try {
        std::int32_t format = 0;
        get_FG_FORMAT(&format);
        // The maximum is the format's nominal bits minus one, matching the setter's bound.
        setNodeMaximum(FG_CUSTOM_BIT_SHIFT_RIGHT, nominalBits(format) - 1);
    } catch (...) {
        // A refresh never fails; the node keeps its maximum.
    }
}

std::int32_t AppletCore::set_FG_IMG_SELECT_PERIOD(std::int32_t value, bool throwOnError) {
    if (!within(value, IMG_SELECT_PERIOD_MINIMUM, IMG_SELECT_PERIOD_MAXIMUM)) {
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    }
    // The period must exceed the cached phase, checked inside the action: with phase 3, period 3
    // is ERR_OUT_OF_RANGE and 4 is accepted.
    return commit(*this, cached_FG_IMG_SELECT_PERIOD, value, throwOnError, [&] {
        std::int32_t phase = 0;
        get_FG_IMG_SELECT(&phase);
        if (value <= phase) throwError(ERR_OUT_OF_RANGE);
        writeDesignUInt32(DesignParam::Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor,
                          static_cast<std::uint32_t>(value));
    });
}

void AppletCore::get_FG_IMG_SELECT_PERIOD(std::int32_t* out) {
    outValue(out) = cached_FG_IMG_SELECT_PERIOD;
}

std::int32_t AppletCore::set_FG_IMG_SELECT(std::int32_t value, bool throwOnError) {
    if (!within(value, 0, IMG_SELECT_MAXIMUM)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // The phase must stay below the cached period: with period 4, phases 0 to 3 pass.
    return commit(*this, cached_FG_IMG_SELECT, value, throwOnError, [&] {
        std::int32_t period = 0;
        get_FG_IMG_SELECT_PERIOD(&period);
        if (period <= value) throwError(ERR_OUT_OF_RANGE);
        writeDesignUInt32(DesignParam::Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number,
                          static_cast<std::uint32_t>(value));
    });
}

void AppletCore::get_FG_IMG_SELECT(std::int32_t* out) {
    outValue(out) = cached_FG_IMG_SELECT;
}

}  // namespace orbi::common
