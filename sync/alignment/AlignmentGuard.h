#pragma once

#include "sync/alignment/Alignment.h"

namespace cuesmith {

// The least Confidence of a match that re-times cues. Calibrated on made-up films of 22, 40 and
// 120 minutes heard as real ones are (43-59 % of the speech missed, 5-24 % of music and action
// called speech; 12 seeds each): right matches 7.2-31.6 for whole films and 5.3-23.8 for half of
// one, against 0.00-1.24 for another film's lines, the film's own lines with their gaps shuffled,
// and the lines on the film's music and effects alone.
inline constexpr double MinimumConfidence = 3;

// Whether the alignment's chosen match is clearly better than chance, so that the cues may be
// re-timed by it: refused for the subtitles of another film, for a film without speech and for
// speech that does not follow the subtitles.
bool IsConfident(const Alignment& alignment);

}  // namespace cuesmith
