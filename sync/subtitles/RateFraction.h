#pragma once

#include "conversion/retiming/FrameRate.h"
#include "sync/Fraction.h"

namespace cuesmith {

// A frame rate as the alignment's exact fraction. Throws EIntOverflow for a side beyond 63 bits.
Fraction FractionOf(const FrameRate& rate);

}  // namespace cuesmith
