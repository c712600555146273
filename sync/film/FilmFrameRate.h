#pragma once

#include "conversion/numbers/PositiveFraction.h"

#include <optional>

namespace cuesmith {

// The rate a film's pictures are shown at, and whether it is only their average.
struct FilmFrameRate {
    PositiveFraction Rate;
    bool Variable = false;
};

// The rates of films and of television, which a container states only nearly when its clock
// cannot hold them (an MP4 at 90 kHz gives 24000/1001 as 49005000/2043917).
inline constexpr PositiveFraction StandardFrameRates[] = {{24000, 1001}, {24, 1},  {25, 1},          {30000, 1001},
                                                          {30, 1},       {48, 1},  {50, 1},          {60000, 1001},
                                                          {60, 1},       {120000, 1001}, {120, 1}};
// A rate within this share of a standard rate is that rate.
inline constexpr double StandardRateTolerance = 0.001;
// Any other rate is kept to the nearest fraction whose sides are at most this, so that the
// retiming's exact ratios of it stay within 64 bits; such a rate is an average anyway.
inline constexpr int MaximumRateSide = 100000;

// One of FFmpeg's views of a rate, as its AVRational states it: none where a side of 0 or less says
// that the view is unknown.
std::optional<PositiveFraction> KnownRate(int numerator, int denominator);

// Chooses the rate from FFmpeg's two views of a video stream: guessed, the rate its frames are
// shown at (av_guess_frame_rate), and average, frames over time, each as KnownRate makes it. Where
// both are known and differ by more than StandardRateTolerance, the frames come at a variable rate:
// the average is taken and Variable set. The rate taken is snapped to the nearest standard rate
// within StandardRateTolerance, or else kept to sides of MaximumRateSide (1/MaximumRateSide at the
// slowest). None when neither view is known.
std::optional<FilmFrameRate> ChooseFilmFrameRate(const std::optional<PositiveFraction>& guessed,
                                                 const std::optional<PositiveFraction>& average);

}  // namespace cuesmith
