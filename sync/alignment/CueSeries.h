#pragma once

#include "conversion/numbers/PositiveFraction.h"
#include "conversion/rewrite/Cue.h"
#include "sync/ActivitySeries.h"
#include "sync/Spans.h"

#include <span>

namespace cuesmith {

// Longer than any film, short enough that a stray frame number cannot make a series of gigabytes.
inline constexpr int MaximumSeriesHours = 24;

// The steps on which some cue is shown when the cues' frames are mapped by ratio onto a film of
// frameRate: frame f is shown at ratio * f / frameRate seconds. Each end is rounded to the nearest
// step; a cue before frame 0 is cut there. Throws ESyncError for cues that end past
// MaximumSeriesHours, EIntOverflow when a frame's exact steps need more than 63 bits.
ActivitySeries CueSeries(std::span<const Cue> cues, PositiveFraction frameRate, PositiveFraction ratio);

// The steps that some span covers, each end rounded to the nearest step; what precedes 0 is cut.
// Throws ESyncError for spans that end past MaximumSeriesHours.
ActivitySeries TimeSeries(std::span<const TimeSpan> spans);

}  // namespace cuesmith
