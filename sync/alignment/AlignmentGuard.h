#pragma once

#include "sync/alignment/Alignment.h"

namespace cuesmith {

// The least Confidence of a match that re-times cues. Calibrated on made-up films of 22, 40 and
// 120 minutes heard as real ones are (43-59 % of the speech missed, 5-24 % of music and action
// called speech; 12 seeds each): right matches 7.2-31.6 for whole films and 5.3-23.8 for half of
// one, against 0.00-1.24 for another film's lines, the film's own lines with their gaps shuffled,
// and the lines on the film's music and effects alone. On films of real voices over music and
// effects (22 minutes to 2 hours; MKV, MP4, AVI, TS, 5.1): right matches 5.4-23.3 (half films
// 5.4-16.6), another film's subtitles 0.01-0.60, music alone 0.03-0.13. On the tests' 90-second
// espeak films: 6.8-7.3 against 0.04-0.52.
inline constexpr double MinimumConfidence = 3;

// Whether the alignment's chosen match is clearly better than chance, so that the cues may be
// re-timed by it: refused for the subtitles of another film, for a film without speech and for
// speech that does not follow the subtitles.
bool IsConfident(const Alignment& alignment);

}  // namespace cuesmith
