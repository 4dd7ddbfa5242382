// The one failure type of file access: a code and its fixed message.
#pragma once

#include <stdexcept>
#include <string>

// Codes below 100 are the system's codes for the listed conditions; 100 and
// 101 are short transfers.
enum InOutErrorCode : int {
    ErrorFileNotFound = 2,
    ErrorPathNotFound = 3,
    ErrorTooManyOpenFiles = 4,
    ErrorAccessDenied = 5,
    ErrorReadBeyondEnd = 100,
    ErrorDiskFull = 101,
    ErrorInvalidNumericInput = 106,
};

// "File not found", "Read beyond end of file", ..., "I/O error N".
std::string InOutErrorMessage(int code);

class EInOutError : public std::runtime_error {
public:
    // The message is the table's for this code.
    explicit EInOutError(int code);
    // A system error with no row of its own: "I/O error N", whatever N is, so
    // that a system number that happens to equal a table code is not shown
    // as that row's condition.
    static EInOutError Other(int systemCode);

    int ErrorCode() const noexcept { return Code; }

private:
    EInOutError(int code, const std::string& message);
    int Code;
};
