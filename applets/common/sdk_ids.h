// Ids of the SDK parameters that both models share, one name per id, from their rows
// (shared_parameters.h); the dispatch rows, the handlers and the range refreshes use them. A model's
// own ids are constants of this type in the model's namespace, from the model's rows.
#pragma once

#include <cstdint>

#include "applets/common/parameter_expansion.h"
#include "applets/common/shared_parameters.h"

namespace orbi::common {

enum SdkParameterId : std::int32_t { ORBI_SHARED_PARAMETERS(ORBI_ID_ENUMERATOR) };

}  // namespace orbi::common
