#pragma once

#include "conversion/numbers/WideIntegers.h"

namespace cuesmith {

// numerator / denominator rounded to the nearest integer, ties to even; denominator is not zero.
//   7 / 2 -> 4     5 / 2 -> 2     5 / 3 -> 2     4 / 3 -> 1
// With oddBase, the quotient is to be added to (or taken from) an odd number, and a tie goes to the
// quotient that makes that sum even:   5 / 2 -> 3     7 / 2 -> 3
inline UInt128 RoundedQuotient(UInt128 numerator, UInt128 denominator, bool oddBase = false)
{
    const UInt128 quotient = numerator / denominator;
    const UInt128 remainder = numerator % denominator;
    // The remainder against the rest of the way to the next multiple: doubling it could overflow.
    const UInt128 rest = denominator - remainder;
    const bool oddSum = ((quotient & 1) != 0) != oddBase;
    if (remainder > rest || (remainder == rest && oddSum)) return quotient + 1;
    return quotient;
}

}  // namespace cuesmith
