// The shaft encoder (line trigger from the two signals of an encoder), the image trigger that cuts
// images from the line stream, the flash output and the software trigger of the line-scan applets.
#include <cstdint>

#include "applets/common/setter.h"
#include "applets/line/fg_zo_wrapper_impl.h"
#include "applets/line/line_enums.h"
#include "applets/line/trigger_inputs.h"

namespace orbi::line {

using common::commit;
using common::oneOf;
using common::outValue;
using common::refuse;
using common::within;

namespace {

// Upper bounds of the setters below; each setter compares after a cast to unsigned, so a negative
// value turns huge and is refused.
constexpr std::uint32_t maximumCompensation = 0xfffff;
constexpr std::uint32_t maximumLineDelay = 0xffff;
constexpr std::uint32_t maximumAsyncHeight = 0x1000000;

// The design's image trigger mode of each mode: free run, triggered, gated.
std::uint32_t designImageTriggerMode(std::int32_t mode) {
    // The two multi-frame modes share the design mode of their single-frame form; the gated one is
    // told apart by MaxGatedHeight, the triggered one by its own asynchronous height.
    switch (mode) {
        case FREE_RUN:
            return 0;
        case ASYNC_TRIGGER:
        case ASYNC_TRIGGER_MULTIFRAME:
            return 1;
        case ASYNC_GATED:
        case ASYNC_GATED_MULTIFRAME:
            return 2;
        default:
            // Any mode outside the five throws ERR_NOT_SUPPORTED.
            throwError(ERR_NOT_SUPPORTED);
    }
}

// The shaft encoder's input B (its switch always on the input) and the image trigger's input.
const FgZoWrapperImpl::InputSource shaftEncoderInput{
    lineTriggerInputTable, DesignParam::Device1_Process0_Trigger_Trigger_LineTrgInSourceB, 1, 1,
    DesignParam::Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select};
// Image trigger input with its own switch values for an input source and for the software source.
const FgZoWrapperImpl::InputSource imageTriggerInput{
    imageTriggerInputTable, DesignParam::Device1_Process0_Trigger_Trigger_ImgTrgInSource, 2, 4,
    DesignParam::Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select};

// Made read-only in free run and writable in every triggered or gated mode.
constexpr common::SdkParameterId imageTriggerInputNodes[] = {FG_IMGTRIGGERINSRC, FG_IMGTRIGGERINPOLARITY,
                                                             FG_IMGTRIGGERGATEDELAY, FG_IMGTRIGGERDEBOUNCING};

}  // namespace

// --- Shaft encoder.

std::int32_t FgZoWrapperImpl::set_FG_SHAFTENCODERON(std::int32_t value, bool throwOnError) {
    // Only FG_ON and FG_OFF are accepted.
    if (!oneOf(value, {FG_ON, FG_OFF})) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Read-only unless the encoder is switched on and its own node exists.
    std::int32_t access = NODE_READ_ONLY;
    const std::int32_t result = commit(*this, cached_FG_SHAFTENCODERON, value, throwOnError, [&] {
        std::uint32_t mode = 0;
        if (value == FG_ON) {
            mode = static_cast<std::uint32_t>(cached_FG_SHAFTENCODERMODE);
            // On, the encoder's parameters share the switch's access, which follows the line trigger.
            const ParameterInfoNode* own = findNode(FG_SHAFTENCODERON);
            if (own != nullptr) access = own->access;
        }
        // On writes the cached mode and off writes 0, so switching off keeps the chosen mode for
        // the next switch-on.
        writeDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_EncoderABMode, mode);
    });
    // On failure the node access is left as it was.
    if (result != 0) return result;
    // Only after a successful write does each encoder node take the access chosen above.
    for (common::SdkParameterId id : shaftEncoderNodes) setNodeAccess(id, access);
    return 0;
}

void FgZoWrapperImpl::get_FG_SHAFTENCODERON(std::int32_t* out) {
    outValue(out) = cached_FG_SHAFTENCODERON;
}

std::int32_t FgZoWrapperImpl::set_FG_SHAFTENCODERMODE(std::int32_t value, bool throwOnError) {
    if (!shaftEncoderModeTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_SHAFTENCODERMODE, value, throwOnError, [&] {
        // Off, the design holds 0; the mode takes effect when the encoder is switched on.
        if (cached_FG_SHAFTENCODERON == FG_ON) {
            writeDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_EncoderABMode,
                              static_cast<std::uint32_t>(value));
        }
    });
}

void FgZoWrapperImpl::get_FG_SHAFTENCODERMODE(std::int32_t* out) {
    outValue(out) = cached_FG_SHAFTENCODERMODE;
}

std::int32_t FgZoWrapperImpl::set_FG_SHAFTENCODERINSRC(std::int32_t value, bool throwOnError) {
    return setInputSource(cached_FG_SHAFTENCODERINSRC, value, shaftEncoderInput, throwOnError);
}

void FgZoWrapperImpl::get_FG_SHAFTENCODERINSRC(std::int32_t* out) {
    outValue(out) = cached_FG_SHAFTENCODERINSRC;
}

std::int32_t FgZoWrapperImpl::set_FG_SHAFTENCODERLEADING(std::int32_t value, bool throwOnError) {
    if (!shaftEncoderLeadingTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_SHAFTENCODERLEADING, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_EncoderABLead, throwOnError);
}

void FgZoWrapperImpl::get_FG_SHAFTENCODERLEADING(std::int32_t* out) {
    outValue(out) = cached_FG_SHAFTENCODERLEADING;
}

std::int32_t FgZoWrapperImpl::set_FG_SHAFTENCODER_COMPENSATION_ENABLE(std::int32_t value, bool throwOnError) {
    return setSwitch(cached_FG_SHAFTENCODER_COMPENSATION_ENABLE, value,
                     DesignParam::Device1_Process0_Trigger_Trigger_EncoderCompensation, throwOnError);
}

void FgZoWrapperImpl::get_FG_SHAFTENCODER_COMPENSATION_ENABLE(std::int32_t* out) {
    outValue(out) = cached_FG_SHAFTENCODER_COMPENSATION_ENABLE;
}

std::int32_t FgZoWrapperImpl::set_FG_SHAFTENCODER_COMPENSATION_COUNT(std::int32_t value, bool throwOnError) {
    // Accepts 0 to 0xfffff; -1 casts to 0xffffffff and is refused.
    const auto v = static_cast<std::uint32_t>(value);
    if (v > maximumCompensation) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_SHAFTENCODER_COMPENSATION_COUNT, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_EncoderCompensationCount, throwOnError);
}

// What the design counts, not the value last written.
void FgZoWrapperImpl::get_FG_SHAFTENCODER_COMPENSATION_COUNT(std::int32_t* out) {
    // Read live from the design on every call.
    std::int32_t& answer = outValue(out);
    answer = static_cast<std::int32_t>(
        readDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_EncoderCompensationCount));
}

// --- Image trigger.

std::int32_t FgZoWrapperImpl::set_FG_IMGTRIGGERMODE(std::int32_t value, bool throwOnError) {
    if (!imageTriggerModeTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t result = commit(*this, cached_FG_IMGTRIGGERMODE, value, throwOnError, [&] {
        // The design mode is written first, then the gated-height flag, then the window for the
        // new mode.
        writeDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_ImgTriggerMode,
                          designImageTriggerMode(value));
        // 1 only for gated multi-frame, 0 for every other mode.
        writeDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_MaxGatedHeight,
                          value == ASYNC_GATED_MULTIFRAME ? 1 : 0);
        // The cached vertical offset and height are applied again, so the image trigger window
        // matches the new mode.
        applyImageTriggerHeight(static_cast<std::uint32_t>(cached_FG_YOFFSET),
                                static_cast<std::uint32_t>(cached_FG_HEIGHT), value);
    });
    // A failed write leaves the node access unchanged.
    if (result != 0) return result;
    // The nodes follow the mode the design runs.
    for (common::SdkParameterId id : imageTriggerInputNodes) {
        setNodeAccess(id, value == FREE_RUN ? NODE_READ_ONLY : NODE_WRITABLE);
    }
    // The asynchronous height is writable only in triggered multi-frame mode.
    setNodeAccess(FG_IMGTRIGGER_ASYNC_HEIGHT,
                  value == ASYNC_TRIGGER_MULTIFRAME ? NODE_WRITABLE : NODE_READ_ONLY);
    return 0;
}

void FgZoWrapperImpl::get_FG_IMGTRIGGERMODE(std::int32_t* out) {
    outValue(out) = cached_FG_IMGTRIGGERMODE;
}

std::int32_t FgZoWrapperImpl::set_FG_IMGTRIGGERON(std::int32_t value, bool throwOnError) {
    return setSwitch(cached_FG_IMGTRIGGERON, value,
                     DesignParam::Device1_Process0_Trigger_Trigger_ImgTriggerEnable, throwOnError);
}

void FgZoWrapperImpl::get_FG_IMGTRIGGERON(std::int32_t* out) {
    outValue(out) = cached_FG_IMGTRIGGERON;
}

std::int32_t FgZoWrapperImpl::set_FG_IMGTRIGGERINSRC(std::int32_t value, bool throwOnError) {
    return setInputSource(cached_FG_IMGTRIGGERINSRC, value, imageTriggerInput, throwOnError);
}

void FgZoWrapperImpl::get_FG_IMGTRIGGERINSRC(std::int32_t* out) {
    outValue(out) = cached_FG_IMGTRIGGERINSRC;
}

std::int32_t FgZoWrapperImpl::set_FG_IMGTRIGGERINPOLARITY(std::int32_t value, bool throwOnError) {
    // Image trigger polarity values come from inputPolarityTable.
    if (!inputPolarityTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_IMGTRIGGERINPOLARITY, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_ImgTrgInPolarity, throwOnError);
}

void FgZoWrapperImpl::get_FG_IMGTRIGGERINPOLARITY(std::int32_t* out) {
    outValue(out) = cached_FG_IMGTRIGGERINPOLARITY;
}

std::int32_t FgZoWrapperImpl::set_FG_IMGTRIGGERGATEDELAY(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    // Accepts 0 to 0xffff; a negative value wraps above it and is refused.
    if (v > maximumLineDelay) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_IMGTRIGGERGATEDELAY, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_ImgTrgDelay, throwOnError);
}

void FgZoWrapperImpl::get_FG_IMGTRIGGERGATEDELAY(std::int32_t* out) {
    outValue(out) = cached_FG_IMGTRIGGERGATEDELAY;
}

std::int32_t FgZoWrapperImpl::set_FG_IMGTRIGGERDEBOUNCING(double value, bool throwOnError) {
    // The debounce time is in the range from MIN_DEBOUNCE_US to MAX_DEBOUNCE_US.
    if (!within(value, MIN_DEBOUNCE_US, MAX_DEBOUNCE_US)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_IMGTRIGGERDEBOUNCING, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime, throwOnError);
}

void FgZoWrapperImpl::get_FG_IMGTRIGGERDEBOUNCING(double* out) {
    outValue(out) = cached_FG_IMGTRIGGERDEBOUNCING;
}

std::int32_t FgZoWrapperImpl::set_FG_IMGTRIGGER_ASYNC_HEIGHT(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    // Unsigned wrap keeps 1 to 0x1000000: 0 becomes 0xffffffff after the subtraction and 0x1000001
    // gives 0x1000000, which is above 0xffffff, so both are refused.
    if (v - 1 > maximumAsyncHeight - 1) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Taken before the commit, so the offset written back is the cached FG_YOFFSET at call time.
    const auto offset = static_cast<std::uint32_t>(cached_FG_YOFFSET);
    return commit(*this, cached_FG_IMGTRIGGER_ASYNC_HEIGHT, value, throwOnError, [&] {
        // Outside the multi-buffer trigger the height waits for that mode.
        if (cached_FG_IMGTRIGGERMODE != ASYNC_TRIGGER_MULTIFRAME) return;
        // The offset is set to 0, the length written, and then the cached offset written back, in
        // that order.
        writeDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_YOffset, 0);
        writeDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_YLength, v);
        writeDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_YOffset, offset);
    });
}

void FgZoWrapperImpl::get_FG_IMGTRIGGER_ASYNC_HEIGHT(std::int32_t* out) {
    outValue(out) = cached_FG_IMGTRIGGER_ASYNC_HEIGHT;
}

// No cache: the busy flag is read from the design each time.
void FgZoWrapperImpl::get_FG_IMGTRIGGER_IS_BUSY(std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    answer = static_cast<std::int32_t>(
        readDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_ImgTrgIsBusy));
}

// --- Flash and software trigger.

std::int32_t FgZoWrapperImpl::set_FG_FLASHON(std::int32_t value, bool throwOnError) {
    return setSwitch(cached_FG_FLASHON, value, DesignParam::Device1_Process0_Trigger_Trigger_FlashEnable,
                     throwOnError);
}

void FgZoWrapperImpl::get_FG_FLASHON(std::int32_t* out) {
    outValue(out) = cached_FG_FLASHON;
}

std::int32_t FgZoWrapperImpl::set_FG_FLASH_POLARITY(std::int32_t value, bool throwOnError) {
    // Written to the design as its active-low flag through setOutputPolarity.
    return setOutputPolarity(cached_FG_FLASH_POLARITY, value,
                             DesignParam::Device1_Process0_Trigger_Trigger_FlashPolarity, throwOnError);
}

void FgZoWrapperImpl::get_FG_FLASH_POLARITY(std::int32_t* out) {
    outValue(out) = cached_FG_FLASH_POLARITY;
}

std::int32_t FgZoWrapperImpl::set_FG_STROBEPULSEDELAY(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    // Same 0 to 0xffff bound as the gate delay.
    if (v > maximumLineDelay) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_STROBEPULSEDELAY, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_FlashDelay, throwOnError);
}

void FgZoWrapperImpl::get_FG_STROBEPULSEDELAY(std::int32_t* out) {
    outValue(out) = cached_FG_STROBEPULSEDELAY;
}

// A pulse on every call, whatever the image trigger does.
std::int32_t FgZoWrapperImpl::set_FG_SENDSOFTWARETRIGGER(std::int32_t value, bool throwOnError) {
    // Any value but FG_APPLY is refused; a fixed 1 is passed for the pulse register, not the
    // value.
    if (value != FG_APPLY) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_SENDSOFTWARETRIGGER, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_SoftwareTrgPulse, 1, throwOnError);
}

void FgZoWrapperImpl::get_FG_SENDSOFTWARETRIGGER(std::int32_t* out) {
    outValue(out) = cached_FG_SENDSOFTWARETRIGGER;
}

std::int32_t FgZoWrapperImpl::set_FG_SETSOFTWARETRIGGER(std::int32_t value, bool throwOnError) {
    // The software trigger input level is checked against the output polarity values.
    if (!outputPolarityTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_SETSOFTWARETRIGGER, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_SoftwareTrgInput, throwOnError);
}

void FgZoWrapperImpl::get_FG_SETSOFTWARETRIGGER(std::int32_t* out) {
    outValue(out) = cached_FG_SETSOFTWARETRIGGER;
}

}  // namespace orbi::line
