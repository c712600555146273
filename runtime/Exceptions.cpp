/*
 * Builds the user-visible texts of the exceptions, each passed through _ when it is constructed,
 * so they follow the catalogues bound at that time.
 */
#include "runtime/Exceptions.h"

#include "runtime/Translation.h"

namespace cuesmith {

namespace {

std::string InOutErrorMessage(int errorCode)
{
    switch (errorCode) {
    case InOutCode::FileNotFound: return _("File not found");
    case InOutCode::InvalidFilename: return _("Invalid filename");
    case InOutCode::TooManyOpenFiles: return _("Too many open files");
    case InOutCode::FileAccessDenied: return _("File access denied");
    case InOutCode::DiskFull: return _("Disk full");
    // A code without a text of its own, such as 32, gives "I/O error 32".
    default: return Format(_("I/O error %s"), {std::to_string(errorCode)});
    }
}

}  // namespace

EInOutError::EInOutError(int errorCode, InOutFile file)
    : Exception(InOutErrorMessage(errorCode)), ErrorCode(errorCode), File(file)
{
}

// Both ErrorCode and SystemError hold the errno here, so callers can test either one.
EInOutError::EInOutError(int systemError, InOutFile file, const std::string& description)
    : Exception(Format(_("I/O error %s (%s)"), {std::to_string(systemError), description})),
      ErrorCode(systemError),
      File(file),
      SystemError(systemError)
{
}

EOutOfMemory::EOutOfMemory() : Exception(_("Out of memory")) {}

EZeroDivide::EZeroDivide() : EMathError(_("Floating point division by zero")) {}

EInvalidOp::EInvalidOp() : EMathError(_("Invalid floating point operation")) {}

EOverflow::EOverflow() : EMathError(_("Floating point overflow")) {}

EIntOverflow::EIntOverflow() : Exception(_("Integer overflow")) {}

}  // namespace cuesmith
