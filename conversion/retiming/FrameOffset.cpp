#include "conversion/retiming/FrameOffset.h"

#include "conversion/retiming/ExactQuotient.h"
#include "runtime/Exceptions.h"

namespace cuesmith {

std::int64_t FrameOffset::RoundedFrames() const
{
    // Below 2^127: a count of at most 2^63 units of a numerator below 2^64.
    const UInt128 units = Count < 0 ? 0 - static_cast<UInt128>(Count) : static_cast<UInt128>(Count);
    const auto magnitude = static_cast<Int128>(RoundedQuotient(units * Unit.Numerator(), Unit.Denominator()));
    const Int128 frames = Count < 0 ? -magnitude : magnitude;
    if (frames < INT64_MIN || frames > INT64_MAX) throw EIntOverflow();
    return static_cast<std::int64_t>(frames);
}

}  // namespace cuesmith
