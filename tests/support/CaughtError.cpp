/*
 * Runs a test operation and turns a raised EInOutError into its code and message.
 */
#include "CaughtError.h"

#include "InOutError.h"

std::optional<CaughtError> CatchInOutError(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const EInOutError& error) {
        return CaughtError{error.ErrorCode(), error.what()};
    }
    return std::nullopt;
}
