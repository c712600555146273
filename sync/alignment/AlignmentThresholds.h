#pragma once

namespace cuesmith {

// The top of a peak: the offsets around it whose scores are within this share of its score. On the
// realistic test films (subtitles that appear 0-300 ms before their speech and stay after it; 89
// good inputs), three quarters of the way from the top's first offset to its last put 82 inputs'
// subtitles within a frame with the detector's lag at 20 ms, 80 at the 40 ms it has (0.03: 79; the
// peak's own offset: 31; the top's centre: fewer still, 2-4 frames early; its last offset alone:
// 3-4 frames late). Once the films' sound was placed at its timestamps: 79, the misses all on the
// 29.97 film, 20-43 ms early; 39/50 of the way instead of 3/4 fails two espeak tests (subtitles, the
// sentences' own spans, more than a frame late at 29.97).
inline constexpr double PeakTopShare = 0.05;

// Offsets nearer a ratio's best one than this lie on the slope of its peak (a cue still overlaps the
// same sentence), so the next best match of the ratio is sought farther away.
inline constexpr double PeakWidthSeconds = 2;

// Scores within this of the best one are a tie that the caller's order of preference breaks: on the
// tests' 90-second films, ratios a thousandth apart score within 0.006 of each other.
inline constexpr double PreferenceTolerance = 0.01;

// A ratio other than 1 is chosen only when its score beats ratio 1's by more than this many of
// ratio 1's Spreads, so that subtitles made for the film's rate are never stretched by the noise of
// the detection. Calibrated on made-up films of 22, 40 and 120 minutes heard as real ones are
// (43-59 % of the speech missed, 5-24 % of music and action called speech; 12 seeds each, whole
// and half films): made for the film's rate, the best other ratio beat 1 by at most 0.08 Spreads
// (whole films: never); made for 24 on a film of 24000/1001, the right ratio beat 1 by 0.98-2.32
// on 22 minutes, 4.2-6.5 on 40 and 21-28 on 120, and 25 against 24000/1001 by 9 and more. On the
// films of real voices (22 minutes to 2 hours), 24, 25 and 24000/1001 against each other were all
// found, and every input made for the film's rate kept ratio 1.
inline constexpr double StretchSignificance = 0.5;

}  // namespace cuesmith
