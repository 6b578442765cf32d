// One SDK parameter of an applet's registry list: its name, id and description.
#pragma once

#include <cstdint>

namespace orbi::common {

struct SdkParameterRow {
    const char* name;
    std::int32_t id;
    const char* description;  // empty for the SDK library's own parameters
};

}  // namespace orbi::common
