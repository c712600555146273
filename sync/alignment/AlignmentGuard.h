#pragma once

#include "sync/alignment/Alignment.h"

namespace cuesmith {

// Unrelated cues reach up to 0.27 on the tests' 90-second film, where the right ones score 0.8 and
// more; real films' speech is heard less cleanly, so the bar is nearer chance.
inline constexpr double MinimumScore = 0.4;

// Speech that does not follow the cues scores about as well at many offsets (0.1 above the next
// best for unrelated cues on the tests' film, against 0.7 for the right ones).
inline constexpr double MinimumMargin = 0.2;

// Whether the alignment's chosen match is clearly better than chance, so that the cues may be
// re-timed by it: refused for the subtitles of another film, for a film without speech and for
// speech that does not follow the subtitles.
bool IsConfident(const Alignment& alignment);

}  // namespace cuesmith
