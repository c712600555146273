#pragma once

namespace cuesmith {

// The EInOutError code for a failed system call's errno, so that the user sees the familiar message:
//   ENOENT -> 2 "File not found"; ENOTDIR, ENAMETOOLONG, ELOOP -> 3 "Invalid filename";
//   EMFILE, ENFILE -> 4 "Too many open files"; EACCES, EPERM, EROFS, EISDIR -> 5 "File access denied";
//   ENOSPC, EDQUOT -> 101 "Disk full"; any other errno N -> N ("I/O error N").
int InOutErrorCode(int errnoValue);

// Throws the EInOutError of InOutErrorCode(errnoValue).
[[noreturn]] void ThrowInOutError(int errnoValue);

}  // namespace cuesmith
