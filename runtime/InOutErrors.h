#pragma once

#include "runtime/Exceptions.h"

#include <optional>

namespace cuesmith {

// The InOutCode that a failed system call's errno means, for the errors that mean one:
//   ENOENT -> FileNotFound; ENOTDIR, ENAMETOOLONG, ELOOP -> InvalidFilename;
//   EMFILE, ENFILE -> TooManyOpenFiles; EACCES, EPERM, EROFS, EISDIR -> FileAccessDenied;
//   ENOSPC, EDQUOT -> DiskFull. None for any other errno.
std::optional<int> InOutErrorCode(int errnoValue);

// Throws the EInOutError of a failed system call on file: the code and text of InOutErrorCode, or
// for any other errno N the code N with "I/O error N (the system's description)". SystemError holds
// the errno either way.
[[noreturn]] void ThrowInOutError(int errnoValue, InOutFile file = InOutFile::Unnamed);

// Runs step and returns what it returns; an EInOutError from it that names no file names file.
template <typename Step>
decltype(auto) NamingFile(InOutFile file, Step&& step)
{
    try {
        return step();
    } catch (EInOutError& failure) {
        if (failure.File == InOutFile::Unnamed) failure.File = file;
        throw;
    }
}

}  // namespace cuesmith
