#pragma once

#include "sync/ActivitySeries.h"

#include <cstdint>
#include <span>
#include <vector>

namespace cuesmith {

// The steps [First, End) of a series that are on, all of them, with off steps before and after.
struct OnRun {
    std::int64_t First = 0;
    std::int64_t End = 0;
};

// A series' runs of on steps, in order.
std::vector<OnRun> OnRuns(const ActivitySeries& series);

// A reference series' on steps counted up to every step (4 bytes a step), so that how many are on
// in any range, and how many of them another series' runs meet at any lag, cost one subtraction
// per range: exact overlaps at the few lags that need them, where an FFT gives them all at once.
class ReferenceCounts {
public:
    explicit ReferenceCounts(const ActivitySeries& reference);

    std::int64_t Size() const { return static_cast<std::int64_t>(counts_.size()) - 1; }
    // The on steps in [first, end); the steps outside the reference count as off.
    std::int64_t OnIn(std::int64_t first, std::int64_t end) const;
    // How many steps of runs, moved by lag (step j onto step j + lag), lie on on steps.
    std::int64_t Overlap(std::span<const OnRun> runs, std::int64_t lag) const;

private:
    // counts_[i]: the on steps before step i.
    std::vector<std::int32_t> counts_;
};

}  // namespace cuesmith
