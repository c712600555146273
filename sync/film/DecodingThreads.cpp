/*
 * Caps the usable cores at MostDecodingThreads: 32 usable cores give 8 threads, 3 give 3.
 */
#include "sync/film/DecodingThreads.h"

#include "sync/UsableCores.h"

#include <algorithm>

namespace cuesmith {

namespace {
constexpr unsigned MostDecodingThreads = 8;
}

unsigned DecodingThreads()
{
    return std::min(UsableCores(), MostDecodingThreads);
}

}  // namespace cuesmith
