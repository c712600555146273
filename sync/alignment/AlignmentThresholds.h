#pragma once

namespace cuesmith {

// Offsets nearer a ratio's best one than this lie on the slope of its peak (a cue still overlaps the
// same sentence), so the next best match of the ratio is sought farther away.
inline constexpr double PeakWidthSeconds = 2;

// Scores within this of the best one are a tie that the caller's order of preference breaks: on the
// tests' 90-second films, ratios a thousandth apart score within 0.006 of each other.
inline constexpr double PreferenceTolerance = 0.01;

// A ratio other than 1 is chosen only when it beats ratio 1 by this, so that subtitles made for the
// film's rate are never stretched by the noise of the detection: ten times the 0.006 above, while a
// real change of rate (25 against 24000/1001) wins by 0.5 on a film of 90 seconds.
inline constexpr double StretchMargin = 0.05;

}  // namespace cuesmith
