/*
 * Maps file-access error codes to fixed messages and builds the exception that carries both; a
 * code with no row in the table gets the generic "I/O error N" text.
 */
#include "InOutError.h"

std::string InOutErrorMessage(int code)
{
    switch (code) {
    case ErrorFileNotFound:
        return "File not found";
    case ErrorPathNotFound:
        return "Invalid filename";
    case ErrorTooManyOpenFiles:
        return "Too many open files";
    case ErrorAccessDenied:
        return "File access denied";
    case ErrorReadBeyondEnd:
        return "Read beyond end of file";
    case ErrorDiskFull:
        return "Disk full";
    case ErrorInvalidNumericInput:
        return "Invalid numeric input";
    // Any code without a row, zero or negative included, is shown by its number.
    default:
        return "I/O error " + std::to_string(code);
    }
}

EInOutError::EInOutError(int code) : EInOutError(code, InOutErrorMessage(code)) {}

EInOutError::EInOutError(int code, const std::string& message)
    : std::runtime_error(message), Code(code)
{}

// Skips the table, so a system code of 2 reads "I/O error 2" and not "File not found".
EInOutError EInOutError::Other(int systemCode)
{
    return EInOutError(systemCode, "I/O error " + std::to_string(systemCode));
}
