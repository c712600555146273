#include "tests/sync/SeriesRuns.h"

namespace cuesmith {

SeriesRuns RunsOf(const ActivitySeries& series)
{
    SeriesRuns runs;
    for (std::size_t step = 0; step < series.Size(); ++step) {
        if (!series.IsOn(step)) continue;
        if (!runs.empty() && runs.back().second == step)
            ++runs.back().second;
        else
            runs.push_back({step, step + 1});
    }
    return runs;
}

}  // namespace cuesmith
