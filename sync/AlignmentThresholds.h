#pragma once

namespace cuesmith {

// Offsets nearer a ratio's best one than this lie on the slope of its peak (a cue overlaps the
// same speech), so the next best match of the ratio is sought farther away.
inline constexpr double PeakWidthSeconds = 2;

// Scores within this of the best one are a tie that the caller's order of preference breaks: on a
// film of a few minutes, ratios a thousandth apart score alike.
inline constexpr double PreferenceTolerance = 0.01;

// A ratio other than 1 is chosen only when it beats ratio 1 by this, so that subtitles made for the
// film's rate are never stretched by the noise of the speech detection.
inline constexpr double StretchMargin = 0.05;

}  // namespace cuesmith
