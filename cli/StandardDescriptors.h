#pragma once

#include <optional>
#include <string>

namespace cuesmith {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, as coreutils do, so that no file
// that the program opens later takes the number of a standard stream and receives what was meant
// for it. Each is opened the way its stream is never used (0 for writing, 1 and 2 for reading), so
// that a use of the stream still fails with EBADF, as on the closed descriptor. To be called before
// anything else is opened. Throws EInOutError when /dev/null cannot be opened: the program must not
// go on then.
void OpenClosedStandardDescriptors();

// The message of a failed read or write on a standard stream whose descriptor does not allow it,
// such as one closed at start: the system's words for EBADF. Nothing for any other errno.
std::optional<std::string> BadDescriptorMessage(int systemError);

}  // namespace cuesmith
