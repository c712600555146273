/*
 * Finds a series' runs of on steps and builds a running count of the reference's on steps, so that
 * the on steps in any range cost one subtraction of two counts. Overlap moves each run by a lag
 * and adds the reference's on steps under it. Ranges past either end are clamped, so steps outside
 * the reference count as off.
 */
#include "sync/alignment/ReferenceCounts.h"

#include <algorithm>

namespace cuesmith {

std::vector<OnRun> OnRuns(const ActivitySeries& series)
{
    std::vector<OnRun> runs;
    const auto steps = series.Steps();
    for (std::size_t step = 0; step < steps.size();) {
        if (steps[step] == 0) {
            ++step;
            continue;
        }
        const std::size_t first = step;
        while (step < steps.size() && steps[step] != 0) ++step;
        runs.push_back({static_cast<std::int64_t>(first), static_cast<std::int64_t>(step)});
    }
    return runs;
}

ReferenceCounts::ReferenceCounts(const ActivitySeries& reference) : counts_(reference.Size() + 1, 0)
{
    // A series is at most MaximumSeriesHours long (CueSeries.h): its counts fit 32 bits.
    const auto steps = reference.Steps();
    // Example: steps 0, 3, 0, 5 give counts 0, 0, 1, 1, 2.
    for (std::size_t step = 0; step < steps.size(); ++step) counts_[step + 1] = counts_[step] + (steps[step] != 0 ? 1 : 0);
}

std::int64_t ReferenceCounts::OnIn(std::int64_t first, std::int64_t end) const
{
    const std::int64_t size = Size();
    first = std::clamp<std::int64_t>(first, 0, size);
    end = std::clamp<std::int64_t>(end, 0, size);
    // A range that is reversed, or empty after clamping, counts 0.
    return end > first ? counts_[static_cast<std::size_t>(end)] - counts_[static_cast<std::size_t>(first)] : 0;
}

std::int64_t ReferenceCounts::Overlap(std::span<const OnRun> runs, std::int64_t lag) const
{
    std::int64_t overlap = 0;
    for (const OnRun& run : runs) overlap += OnIn(run.First + lag, run.End + lag);
    return overlap;
}

}  // namespace cuesmith
