#pragma once

#include "sync/Alignment.h"

namespace cuesmith {

// Below this the chosen match is no better than what unrelated cues reach on a short film.
inline constexpr double MinimumScore = 0.5;

// The chosen match must stand this far above its ratio's next best one: speech that does not
// follow the cues scores about as well at many offsets.
inline constexpr double MinimumMargin = 0.2;

// Whether the alignment's chosen match is clearly better than chance, so that the cues may be
// re-timed by it: refused for the subtitles of another film, for a film without speech and for
// speech that does not follow the subtitles.
bool IsConfident(const Alignment& alignment);

}  // namespace cuesmith
