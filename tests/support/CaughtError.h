// Runs a file operation in a test and hands back what it raised.
#pragma once

#include <functional>
#include <optional>
#include <string>

struct CaughtError {
    int code;
    std::string message;
};

// The EInOutError the operation raised, or nothing when it succeeded.
std::optional<CaughtError> CatchInOutError(const std::function<void()>& operation);
