// What a deliverable gives the generic Std_entry: its wrapper class, its HAP file name and its
// applet image. Each deliverable defines deliverableDescription() once, for example
//
//   const DeliverableDescription& deliverableDescription() {
//       static const DeliverableDescription description{
//           "Velmora.hap", velmora_image, static_cast<std::uint32_t>(velmora_image_size),
//           [](std::int32_t portCount) -> AppletWrapper* { return new FgZoWrapperImpl(portCount); }};
//       return description;
//   }
#pragma once

#include <cstdint>

class AppletWrapper;

// The applet id that every deliverable has: the id of its HAP file load and its Info 0x880 answer.
constexpr std::int32_t APPLET_ID = 1877;

struct DeliverableDescription {
    // Plain file name without directory: the applet name followed by ".hap".
    const char* hapFileName;
    // Opaque block handed whole to the applet runtime.
    const void* appletImage;
    std::uint32_t appletImageSize;
    // Constructs the applet's wrapper; nothing in it may need the board or the SDK library.
    AppletWrapper* (*createWrapper)(std::int32_t portCount);
};

const DeliverableDescription& deliverableDescription();
