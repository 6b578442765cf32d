// What an applet library adds to the framework's exports, both from its deliverable's definition:
// the description that the generic Std_entry starts from and the export Info. Each model's entry
// file defines the two in one place from these, so that naming Info at link time also brings in
// the description.
#pragma once

#include <cstdint>

#include "framework/deliverable.h"
#include "framework/error_codes.h"

namespace orbi::common {

// definition: the function that returns the deliverable's definition; Wrapper is built from the
// port count and that definition.
template <typename Wrapper, auto definition>
const DeliverableDescription& describeDeliverable() {
    static const DeliverableDescription description{
        definition().core.hapFileName, definition().appletImage.data,
        static_cast<std::uint32_t>(definition().appletImage.size),
        [](std::int32_t portCount) -> AppletWrapper* { return new Wrapper(portCount, definition()); }};
    return description;
}

// The model's Info on the deliverable's definition; no exception leaves it.
template <auto info, auto definition>
std::int32_t answerInfo(std::int32_t code, std::int32_t index, std::int32_t subIndex, void* value,
                        const char** pointer) {
    try {
        return info(definition(), code, index, subIndex, value, pointer);
    } catch (...) {
        return errorCodeOfCurrentException();
    }
}

}  // namespace orbi::common
