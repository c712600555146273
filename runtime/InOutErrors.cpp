#include "runtime/InOutErrors.h"

#include <cerrno>
#include <cstring>
#include <locale.h>

namespace cuesmith {

namespace {

// The system's description in the "C" locale: the rest of every message is English too, whatever
// the user's language settings.
std::string SystemErrorDescription(int errnoValue)
{
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    if (cLocale == locale_t{}) return "error " + std::to_string(errnoValue);
    return ::strerror_l(errnoValue, cLocale);
}

}  // namespace

std::optional<int> InOutErrorCode(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
        return InOutCode::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return InOutCode::InvalidFilename;
    case EMFILE:
    case ENFILE:
        return InOutCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    // Reading or writing a folder as a file, which the system refuses.
    case EISDIR:
        return InOutCode::FileAccessDenied;
    case ENOSPC:
    case EDQUOT:
        return InOutCode::DiskFull;
    default:
        return std::nullopt;
    }
}

void ThrowInOutError(int errnoValue, InOutFile file)
{
    if (const std::optional<int> code = InOutErrorCode(errnoValue)) {
        EInOutError failure(*code, file);
        failure.SystemError = errnoValue;
        throw failure;
    }
    throw EInOutError(errnoValue, file, SystemErrorDescription(errnoValue));
}

}  // namespace cuesmith
