#pragma once

#include <cerrno>

namespace cuesmith {

// Makes a system call that returns -1 on failure again until no signal interrupts it; its result,
// with errno as the call left it.
template <typename Call>
auto RetryInterrupted(Call call)
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR) return result;
    }
}

}  // namespace cuesmith
