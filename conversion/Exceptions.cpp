/*
 * Builds the text the user sees for each failure class; an EInOutError's text is chosen from its
 * code.
 */
#include "Exceptions.h"

namespace cuesmith {

namespace {

std::string InOutErrorMessage(int errorCode)
{
    switch (errorCode) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    // A code with no fixed text, such as an errno value that InOutErrorCode passed through, shows
    // only its number: 7 gives "I/O error 7".
    default: return "I/O error " + std::to_string(errorCode);
    }
}

}  // namespace

EInOutError::EInOutError(int errorCode) : Exception(InOutErrorMessage(errorCode)), ErrorCode(errorCode) {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

EIntOverflow::EIntOverflow() : Exception("Integer overflow") {}

}  // namespace cuesmith
