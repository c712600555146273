/*
 * Takes the smaller of the machine's thread count and the process's affinity mask, or whichever is
 * known, never below 1.
 */
#include "sync/UsableCores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace cuesmith {

unsigned UsableCores()
{
    unsigned cores = std::thread::hardware_concurrency();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const auto count = static_cast<unsigned>(CPU_COUNT(&allowed));
        cores = cores == 0 ? count : std::min(cores, count);
    }
    return std::max(cores, 1u);
}

}  // namespace cuesmith
