/*
 * Splits a series into runs of on steps, and builds seeded random series of on runs and gaps for
 * tests.
 */
#include "tests/sync/SeriesRuns.h"

#include <algorithm>
#include <random>

namespace cuesmith {

SeriesRuns RunsOf(const ActivitySeries& series)
{
    SeriesRuns runs;
    for (std::size_t step = 0; step < series.Size(); ++step) {
        if (!series.IsOn(step)) continue;
        // An on step that directly follows the last run extends it. Any gap opens a new run.
        if (!runs.empty() && runs.back().second == step)
            ++runs.back().second;
        else
            runs.push_back({step, step + 1});
    }
    return runs;
}

ActivitySeries RandomRuns(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> length(1, 300);
    ActivitySeries series(size);
    // Each start falls 1-300 steps after the previous start, not after that run's end. Runs may
    // therefore touch or overlap and merge into one, and the last run is clipped at size.
    for (std::size_t step = length(random); step < size; step += length(random)) series.TurnOn(step, std::min(size, step + length(random)));
    return series;
}

}  // namespace cuesmith
