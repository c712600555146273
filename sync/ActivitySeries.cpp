/*
 * Counts on steps, and turns on a half-open range of steps, growing the series as needed.
 */
#include "sync/ActivitySeries.h"

#include <algorithm>

namespace cuesmith {

std::size_t ActivitySeries::OnCount() const
{
    return static_cast<std::size_t>(std::count(steps_.begin(), steps_.end(), std::uint8_t{1}));
}

void ActivitySeries::TurnOn(std::size_t first, std::size_t last)
{
    // An empty or reversed range leaves the series, and its size, untouched.
    if (first >= last) return;
    if (steps_.size() < last) steps_.resize(last, 0);
    std::fill(steps_.begin() + static_cast<std::ptrdiff_t>(first), steps_.begin() + static_cast<std::ptrdiff_t>(last),
              std::uint8_t{1});
}

}  // namespace cuesmith
