#pragma once

#include <stdexcept>
#include <string>

namespace cuesmith {

// Base of every failure the program reports; what() is the text the user sees.
struct Exception : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A text that is not a number. Callers use it only as that answer.
struct EConvertError : Exception {
    using Exception::Exception;
};

// A failed open, read, write, close or rename. The message follows the code:
//   2 "File not found", 3 "Invalid filename", 4 "Too many open files", 5 "File access denied",
//   100 "Read beyond end of file", 101 "Disk full", 106 "Invalid numeric input",
//   any other N "I/O error N".
struct EInOutError : Exception {
    explicit EInOutError(int errorCode);
    int ErrorCode;
};

struct EMathError : Exception {
    using Exception::Exception;
};

// "Floating point division by zero"
struct EZeroDivide : EMathError {
    EZeroDivide();
};

// "Invalid floating point operation"
struct EInvalidOp : EMathError {
    EInvalidOp();
};

// "Floating point overflow"
struct EOverflow : EMathError {
    EOverflow();
};

// "Integer overflow": an exact frame computation whose result leaves the 64-bit range.
struct EIntOverflow : Exception {
    EIntOverflow();
};

}  // namespace cuesmith
