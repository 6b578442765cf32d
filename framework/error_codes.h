// The error codes are defined with the support library, whose locks raise them too.
#pragma once

#include "support/error_codes.h"
