#include "conversion/retiming/ShiftRule.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace cuesmith {
namespace {

TEST(ShiftRule, PercentageResultSpansTheWholeSixtyFourBitRange)
{
    const ShiftRule timesTwoToThe32("429496729500%");  // factor 2^32
    EXPECT_EQ(timesTwoToThe32.Apply(INT32_MIN), INT64_MIN);
    const ShiftRule timesTwoToThe33("858993459100%");  // factor 2^33
    EXPECT_EQ(timesTwoToThe33.Apply((1 << 30) - 1), INT64_MAX - ((std::int64_t{1} << 33) - 1));
    EXPECT_THROW(timesTwoToThe33.Apply(1 << 30), EInvalidOp);
    EXPECT_THROW(timesTwoToThe33.Apply(INT32_MIN), EInvalidOp);
    // Products of exactly 2^63 - 0.5 and its negative: the tie rounds to even, out of range above
    // and to INT64_MIN below.
    const ShiftRule halfBelowTwoToThe63("137653701804650%");  // factor 641 * (2^32 - 1) / 2
    EXPECT_THROW(halfBelowTwoToThe63.Apply(6700417), EInvalidOp);
    EXPECT_EQ(halfBelowTwoToThe63.Apply(-6700417), INT64_MIN);
    EXPECT_EQ(halfBelowTwoToThe63.Apply(6700416), INT64_MAX - 1376537018047);
}

}  // namespace
}  // namespace cuesmith
