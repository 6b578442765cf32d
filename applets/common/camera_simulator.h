// The camera simulator's own state beside its cached values: the size and timing that the design
// runs, the design's highest pixel rate, the frame rate a return to frame-rate mode takes, and, as
// the simulator's load hook, whether a configuration file's values are being applied.
#pragma once

#include <cstdint>
#include <optional>

#include "applets/common/design_port.h"
#include "applets/common/image_path.h"
#include "applets/common/load_hook.h"

namespace orbi::common {

class CameraSimulator final : public LoadHook {
public:
    // The size as the design runs it; width and line gap in whole cycles of 8 pixels.
    struct Size {
        std::uint32_t width = 0;
        std::uint32_t lineGap = 0;
        std::uint32_t height = 0;
        std::uint32_t frameGap = 0;
    };
    enum class TimingPart : std::uint8_t { ActivePixels, RepeatDivisor, SequenceLength };

    CameraSimulator(DesignPort& design, const ImagePathConstants& constants);

    // The applied values before any setter, and the design's highest pixel rate (pixels per second).
    void start(double maxPixelRate);

    // Width and line gap, raised to whole cycles of 8 pixels; height and frame gap. A size beyond
    // the caps is ERR_OUT_OF_RANGE before anything is written.
    void applyWidth(std::uint32_t width, std::uint32_t gap);
    void applyHeight(std::uint32_t height, std::uint32_t gap);
    void writeTiming(TimingPart part, std::uint32_t value);
    // What the design holds now.
    std::uint32_t readTiming(TimingPart part);
    // The sizes as they were before a set that failed; the design goes back from its record
    // (commitRestoring in setter.h).
    void restoreApplied(const Size& size) { applied_ = size; }

    const Size& applied() const { return applied_; }
    double maxPixelRate() const { return maxPixelRate_; }
    // The frame rate that the last timing change ran at.
    double lastFrameRate() const { return lastFrameRate_; }
    void setLastFrameRate(double rate) { lastFrameRate_ = rate; }
    // Set while a configuration file is applied: the select mode then applies the file's width and
    // frame rate, stored beforehand, instead of the width and frame rate in force.
    bool applyingLoaded() const { return applyingLoaded_; }

    std::optional<bool> acceptsStored(SdkParameterId id, double value) const override;
    void applyingStarts() override { applyingLoaded_ = true; }
    void applyingEnds() override { applyingLoaded_ = false; }

private:
    DesignPort& design_;
    const ImagePathConstants& constants_;
    Size applied_;
    double maxPixelRate_ = 0.0;
    double lastFrameRate_ = 0.0;
    bool applyingLoaded_ = false;
};

}  // namespace orbi::common
