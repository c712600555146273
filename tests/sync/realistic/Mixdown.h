#pragma once

#include "tests/sync/realistic/FilmPlan.h"

#include <cstdint>
#include <cstdio>

namespace cuesmith::realistic {

// Mixes the plan's beds and placements and writes the film's sound to `out` as raw 16-bit
// little-endian PCM at SampleRate, channels interleaved, a second at a time (memory stays that of
// the sources). Peaks above -2 dBFS are rounded off softly, as a mastering limiter would.
void WriteMix(const FilmPlan& plan, std::uint32_t seed, std::FILE* out);

}  // namespace cuesmith::realistic
