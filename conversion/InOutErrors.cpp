/*
 * Turns the errno of a failed system call into the EInOutError code whose message users know, and
 * throws that error.
 */
#include "InOutErrors.h"

#include "Exceptions.h"

#include <cerrno>

namespace cuesmith {

int InOutErrorCode(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return 5;
    case ENOSPC:
    case EDQUOT:
        return 101;
    default:
        // Any errno with no mapping becomes the code itself, shown as "I/O error N".
        return errnoValue;
    }
}

void ThrowInOutError(int errnoValue)
{
    throw EInOutError(InOutErrorCode(errnoValue));
}

}  // namespace cuesmith
