#include "runtime/Exceptions.h"

namespace cuesmith {

namespace {

std::string InOutErrorMessage(int errorCode)
{
    switch (errorCode) {
    case InOutCode::FileNotFound: return "File not found";
    case InOutCode::InvalidFilename: return "Invalid filename";
    case InOutCode::TooManyOpenFiles: return "Too many open files";
    case InOutCode::FileAccessDenied: return "File access denied";
    case InOutCode::DiskFull: return "Disk full";
    default: return "I/O error " + std::to_string(errorCode);
    }
}

}  // namespace

EInOutError::EInOutError(int errorCode, InOutFile file)
    : Exception(InOutErrorMessage(errorCode)), ErrorCode(errorCode), File(file)
{
}

EInOutError::EInOutError(int systemError, InOutFile file, const std::string& description)
    : Exception("I/O error " + std::to_string(systemError) + " (" + description + ")"),
      ErrorCode(systemError),
      File(file),
      SystemError(systemError)
{
}

EOutOfMemory::EOutOfMemory() : Exception("Out of memory") {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

EIntOverflow::EIntOverflow() : Exception("Integer overflow") {}

}  // namespace cuesmith
