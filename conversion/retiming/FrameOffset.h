#pragma once

#include "conversion/numbers/PositiveFraction.h"

#include <cstdint>

namespace cuesmith {

// An exact offset in frames, later or earlier: Count units of Unit frames each. A sync finds its
// offset in quarters of a 10 ms step, each a fraction of a frame at the film's rate.
struct FrameOffset {
    std::int64_t Count = 0;
    PositiveFraction Unit;

    // Count * Unit rounded to the nearest frame, ties to even. Throws EIntOverflow when that leaves
    // the 64-bit range.
    std::int64_t RoundedFrames() const;
};

}  // namespace cuesmith
