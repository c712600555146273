/*
 * Converts a frame rate to the alignment's 64-bit fraction, throwing EIntOverflow before the casts
 * when either side exceeds INT64_MAX.
 */
#include "sync/subtitles/RateFraction.h"

#include "runtime/Exceptions.h"

#include <cstdint>

namespace cuesmith {

Fraction FractionOf(const FrameRate& rate)
{
    if (rate.Numerator() > INT64_MAX || rate.Denominator() > INT64_MAX) throw EIntOverflow();
    return {static_cast<std::int64_t>(rate.Numerator()), static_cast<std::int64_t>(rate.Denominator())};
}

}  // namespace cuesmith
