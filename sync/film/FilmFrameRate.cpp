#include "sync/film/FilmFrameRate.h"

extern "C" {
#include <libavutil/rational.h>
}

#include <cmath>

namespace cuesmith {

namespace {

bool IsKnown(const Fraction& rate)
{
    return rate.Numerator > 0 && rate.Denominator > 0;
}

double Distance(const Fraction& a, const Fraction& b)
{
    return std::abs(a.Value() / b.Value() - 1);
}

Fraction Snapped(const Fraction& rate)
{
    const Fraction* nearest = nullptr;
    for (const Fraction& standard : StandardFrameRates)
        if (!nearest || Distance(rate, standard) < Distance(rate, *nearest)) nearest = &standard;
    if (Distance(rate, *nearest) <= StandardRateTolerance) return *nearest;
    int numerator = 0;
    int denominator = 0;
    av_reduce(&numerator, &denominator, rate.Numerator, rate.Denominator, MaximumRateSide);
    return {numerator, denominator};
}

}  // namespace

std::optional<FilmFrameRate> ChooseFilmFrameRate(const Fraction& guessed, const Fraction& average)
{
    if (IsKnown(guessed) && IsKnown(average) && Distance(guessed, average) > StandardRateTolerance)
        return FilmFrameRate{Snapped(average), true};
    if (IsKnown(guessed)) return FilmFrameRate{Snapped(guessed), false};
    if (IsKnown(average)) return FilmFrameRate{Snapped(average), false};
    return std::nullopt;
}

}  // namespace cuesmith
