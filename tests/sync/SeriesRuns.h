#pragma once

#include "sync/ActivitySeries.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace cuesmith {

// The on steps of a series as [first, last) runs: {0, 1, 1, 0, 1} -> {1, 3}, {4, 5}.
using SeriesRuns = std::vector<std::pair<std::size_t, std::size_t>>;
SeriesRuns RunsOf(const ActivitySeries& series);

// A series of size steps of on and off runs of random lengths (1-300 steps), as speech and subtitles
// have: the same for the same seed.
ActivitySeries RandomRuns(std::size_t size, unsigned seed);

}  // namespace cuesmith
