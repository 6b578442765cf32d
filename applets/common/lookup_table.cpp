// Lookup table and processing: the table type, the processing curve's parameters, the LUT files
// loaded and saved, the table switch of the deliverables that have one, and the table's constants.
// The deliverable's routines (colour or grey) fill the tables.
#include <string>

#include "applets/common/applet_core.h"
#include "applets/common/config_engine.h"
#include "applets/common/sdk_values.h"
#include "applets/common/setter.h"
#include "applets/common/shared_limits.h"

namespace orbi::common {

namespace {

// The only implementation that get_FG_LUT_IMPLEMENTATION_TYPE reports.
constexpr std::int32_t LUT_IMPLEMENTATION_FULL_LUT = 0;

// The processing parameters, in the order their nodes are switched.
constexpr SdkParameterId processingParameters[] = {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA,
                                                   FG_PROCESSING_OFFSET, FG_PROCESSING_INVERT};

}  // namespace

void AppletCore::applyProcessingLut() {
    // The routines that fill the tables come from the deliverable's profile, colour or grey; these
    // three methods only forward to them.
    profile_.lutShape.routines->applyProcessingLut(*this);
}

void AppletCore::applyCustomLutFile(const char* path) {
    profile_.lutShape.routines->applyCustomLutFile(*this, path);
}

void AppletCore::saveLutTablesToFile(const char* path) {
    profile_.lutShape.routines->saveLutTablesToFile(*this, path);
}

void AppletCore::refreshProcessingAccess() {
    // When the profile sets processingNeedsEnable, FG_LUT_ENABLE must also be on; other
    // deliverables count as enabled.
    const bool enabled = !profile_.lutShape.processingNeedsEnable || cached_FG_LUT_ENABLE == FG_ON;
    const std::int32_t access =
        cached_FG_LUT_TYPE == LUT_TYPE_PROCESSING && enabled ? ACCESS_FULL : ACCESS_READ;
    for (SdkParameterId id : processingParameters) setNodeAccess(id, access);
}

std::int32_t AppletCore::set_FG_LUT_TYPE(std::int32_t value, bool throwOnError) {
    // Only the two table types pass. The matching table is built inside commit: from the custom
    // file at its cached path, or as the processing curve from the cached processing values.
    if (!oneOf(value, {LUT_TYPE_PROCESSING, LUT_TYPE_CUSTOM})) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t result = commit(*this, cached_FG_LUT_TYPE, value, throwOnError, [&] {
        if (value == LUT_TYPE_CUSTOM) {
            applyCustomLutFile(cached_FG_LUT_CUSTOM_FILE.c_str());
        } else {
            applyProcessingLut();
        }
    });
    if (result != 0) return result;
    // Access changes only after a success; the custom-file path is writable only under the custom
    // type.
    setNodeAccess(FG_LUT_CUSTOM_FILE, value == LUT_TYPE_CUSTOM ? ACCESS_FULL : ACCESS_READ);
    refreshProcessingAccess();
    return 0;
}

void AppletCore::get_FG_LUT_TYPE(std::int32_t* out) {
    outValue(out) = cached_FG_LUT_TYPE;
}

std::int32_t AppletCore::set_FG_LUT_ENABLE(std::int32_t value, bool throwOnError) {
    // setSwitch gets the cache and the design's enable parameter; after a success, the processing
    // access follows the new state.
    const std::int32_t result = setSwitch(
        cached_FG_LUT_ENABLE, value, DesignParam::Device1_Process0_LookupTable_EnableLUT_Value, throwOnError);
    if (result != 0) return result;
    refreshProcessingAccess();
    return 0;
}

void AppletCore::get_FG_LUT_ENABLE(std::int32_t* out) {
    outValue(out) = cached_FG_LUT_ENABLE;
}

std::int32_t AppletCore::set_FG_LUT_CUSTOM_FILE(const char* value, bool throwOnError) {
    // A null path, or one that configFileCarries refuses, is out of range; otherwise the file is
    // loaded inside commit.
    if (value == nullptr || !configFileCarries(*this, FG_LUT_CUSTOM_FILE, value))
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_LUT_CUSTOM_FILE, std::string(value), throwOnError,
                  [&] { applyCustomLutFile(value); });
}

void AppletCore::get_FG_LUT_CUSTOM_FILE(char* out) {
    copyStringOut(cached_FG_LUT_CUSTOM_FILE.c_str(), &outValue(out));
}

std::int32_t AppletCore::set_FG_LUT_SAVE_FILE(const char* value, bool throwOnError) {
    if (value == nullptr) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Committing a save path writes the current tables to that file through the routines.
    return commit(*this, cached_FG_LUT_SAVE_FILE, std::string(value), throwOnError,
                  [&] { saveLutTablesToFile(value); });
}

void AppletCore::get_FG_LUT_SAVE_FILE(char* out) {
    copyStringOut(cached_FG_LUT_SAVE_FILE.c_str(), &outValue(out));
}

std::int32_t AppletCore::set_FG_PROCESSING_OFFSET(double value, bool throwOnError) {
    if (!within(value, PROCESSING_OFFSET_MINIMUM, PROCESSING_OFFSET_MAXIMUM)) {
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    }
    // Each processing setter rebuilds the processing table through the routines inside commit.
    return commit(*this, cached_FG_PROCESSING_OFFSET, value, throwOnError, [&] { applyProcessingLut(); });
}

void AppletCore::get_FG_PROCESSING_OFFSET(double* out) {
    outValue(out) = cached_FG_PROCESSING_OFFSET;
}

std::int32_t AppletCore::set_FG_PROCESSING_GAIN(double value, bool throwOnError) {
    // The gain's upper bound comes from the profile's gainMaximum.
    if (!within(value, 0.0, profile_.lutShape.gainMaximum)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_PROCESSING_GAIN, value, throwOnError, [&] { applyProcessingLut(); });
}

void AppletCore::get_FG_PROCESSING_GAIN(double* out) {
    outValue(out) = cached_FG_PROCESSING_GAIN;
}

std::int32_t AppletCore::set_FG_PROCESSING_GAMMA(double value, bool throwOnError) {
    if (!within(value, PROCESSING_GAMMA_MINIMUM, PROCESSING_GAMMA_MAXIMUM)) {
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    }
    return commit(*this, cached_FG_PROCESSING_GAMMA, value, throwOnError, [&] { applyProcessingLut(); });
}

void AppletCore::get_FG_PROCESSING_GAMMA(double* out) {
    outValue(out) = cached_FG_PROCESSING_GAMMA;
}

std::int32_t AppletCore::set_FG_PROCESSING_INVERT(std::int32_t value, bool throwOnError) {
    if (!oneOf(value, {FG_ON, FG_OFF})) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_PROCESSING_INVERT, value, throwOnError, [&] { applyProcessingLut(); });
}

void AppletCore::get_FG_PROCESSING_INVERT(std::int32_t* out) {
    outValue(out) = cached_FG_PROCESSING_INVERT;
}

void AppletCore::get_FG_LUT_IMPLEMENTATION_TYPE(std::int32_t* out) {
    outValue(out) = LUT_IMPLEMENTATION_FULL_LUT;
}

void AppletCore::get_FG_LUT_IN_BITS(std::int32_t* out) {
    // The table widths come from the profile, so nothing is cached for them.
    outValue(out) = static_cast<std::int32_t>(profile_.lutShape.inBits);
}

void AppletCore::get_FG_LUT_OUT_BITS(std::int32_t* out) {
    outValue(out) = static_cast<std::int32_t>(profile_.lutShape.outBits);
}

}  // namespace orbi::common
