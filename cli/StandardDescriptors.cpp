#include "cli/StandardDescriptors.h"

#include "conversion/posix/RetryInterrupted.h"
#include "runtime/InOutErrors.h"
#include "runtime/Translation.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace cuesmith {

void OpenClosedStandardDescriptors()
{
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // open takes the lowest free number, which is this one: every lower one is open by now.
        const int flags = descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY;
        if (RetryInterrupted([&] { return ::open("/dev/null", flags); }) == -1) ThrowInOutError(errno);
    }
}

std::optional<std::string> BadDescriptorMessage(int systemError)
{
    if (systemError != EBADF) return std::nullopt;
    return _("Bad file descriptor");
}

}  // namespace cuesmith
