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

// The codes of EInOutError that have a text of their own. Any other code is the number of a system
// error that means none of them (see ThrowInOutError).
namespace InOutCode {
inline constexpr int FileNotFound = 2;      // "File not found"
inline constexpr int InvalidFilename = 3;   // "Invalid filename"
inline constexpr int TooManyOpenFiles = 4;  // "Too many open files"
inline constexpr int FileAccessDenied = 5;  // "File access denied"
inline constexpr int DiskFull = 101;        // "Disk full"
// "I/O error 32", the sharing violation users know: raised when the output is the input file.
inline constexpr int SharingViolation = 32;
}  // namespace InOutCode

// Which file of a conversion the failed step worked on.
enum class InOutFile { Unnamed, Input, Output };

// A failed open, read, write, sync, close or rename.
struct EInOutError : Exception {
    // A failure the program finds itself: the code's text from InOutCode, or "I/O error N" for a
    // code without one.
    explicit EInOutError(int errorCode, InOutFile file = InOutFile::Unnamed);
    // A failed system call whose error means none of InOutCode's texts: "I/O error N (description)".
    EInOutError(int systemError, InOutFile file, const std::string& description);

    int ErrorCode;
    InOutFile File;
    // The errno of the failed system call; 0 when the program found the failure itself.
    int SystemError = 0;
};

// "Out of memory"
struct EOutOfMemory : Exception {
    EOutOfMemory();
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
