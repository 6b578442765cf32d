/*
 * Turns the exception in flight into a code by rethrowing it and matching its type.
 */
#include "support/error_codes.h"

#include <new>

std::int32_t errorCodeOfCurrentException() noexcept {
    try {
        throw;
    } catch (std::int32_t code) {
        return code;
    } catch (OrbiErrorCode code) {
        return code;
    } catch (const std::bad_alloc&) {
        return ERR_NOT_ENOUGH_MEMORY;
    } catch (...) {
        return ERR_INTERNAL;
    }
}

void throwError(std::int32_t code) {
    throw code;
}
