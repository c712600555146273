/*
 * Turns FFmpeg's stated frame rates into a film's rate. KnownRate drops unknown views, and
 * ChooseFilmFrameRate picks which view to use. Snapped then moves the chosen rate onto the nearest
 * standard rate when it lies within StandardRateTolerance, and otherwise reduces it to a fraction
 * whose sides are at most MaximumRateSide.
 */
#include "sync/film/FilmFrameRate.h"

extern "C" {
#include <libavutil/rational.h>
}

#include <cmath>
#include <cstdint>

namespace cuesmith {

namespace {

double Distance(const PositiveFraction& a, const PositiveFraction& b)
{
    // Relative distance of a from b: 24/1 against 25/1 gives |0.96 - 1| = 0.04, far beyond the
    // tolerance.
    return std::abs(static_cast<double>(a.Value()) / static_cast<double>(b.Value()) - 1);
}

PositiveFraction Snapped(const PositiveFraction& rate)
{
    const PositiveFraction* nearest = nullptr;
    for (const PositiveFraction& standard : StandardFrameRates)
        if (!nearest || Distance(rate, standard) < Distance(rate, *nearest)) nearest = &standard;
    // nearest is set here, as StandardFrameRates is not empty. Example: 49005000/2043917 lies
    // within 0.001 of 24000/1001 and becomes it.
    if (Distance(rate, *nearest) <= StandardRateTolerance) return *nearest;
    int numerator = 0;
    int denominator = 0;
    av_reduce(&numerator, &denominator, static_cast<std::int64_t>(rate.Numerator()), static_cast<std::int64_t>(rate.Denominator()),
              MaximumRateSide);
    // A rate slower than the slowest of such fractions keeps that one rather than none.
    if (numerator <= 0) return {1, MaximumRateSide};
    return {static_cast<std::uint64_t>(numerator), static_cast<std::uint64_t>(denominator)};
}

}  // namespace

std::optional<PositiveFraction> KnownRate(int numerator, int denominator)
{
    if (numerator <= 0 || denominator <= 0) return std::nullopt;
    return PositiveFraction(static_cast<std::uint64_t>(numerator), static_cast<std::uint64_t>(denominator));
}

std::optional<FilmFrameRate> ChooseFilmFrameRate(const std::optional<PositiveFraction>& guessed,
                                                 const std::optional<PositiveFraction>& average)
{
    // Views that differ by more than the tolerance mark the rate variable and take the average;
    // otherwise the guessed view comes before the average.
    if (guessed && average && Distance(*guessed, *average) > StandardRateTolerance) return FilmFrameRate{Snapped(*average), true};
    if (guessed) return FilmFrameRate{Snapped(*guessed), false};
    if (average) return FilmFrameRate{Snapped(*average), false};
    return std::nullopt;
}

}  // namespace cuesmith
