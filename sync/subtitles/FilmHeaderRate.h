#pragma once

#include "conversion/retiming/FrameRate.h"

namespace cuesmith {

// A film's video frame rate as the rate of the frames that subtitles are re-timed to, which an
// output's frame-rate header line then states: taken only when a header line can hold it
// (IsHeaderRate). Throws EFilmError, its text following the film's name:
//   "has a video frame rate of 90000 frames a second, more than a frame-rate header line holds (1000)"
FrameRate FilmHeaderRate(const PositiveFraction& videoRate);

}  // namespace cuesmith
