// The exact fraction of rates and ratios: lowest terms, equality by value, and the 64-bit edge of
// its products and quotients.
#include "conversion/numbers/PositiveFraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace cuesmith {
namespace {

// The largest 64-bit side, the edge these tests probe.
constexpr std::uint64_t Top = UINT64_MAX;

// The default fraction is 1/1, and each side is divided by their common divisor. For example,
// 48000/2002 shares 2 and becomes 24000/1001, and 25025/24000 shares 25 and becomes 1001/960. Top
// is divisible by 3, so 3/Top reduces to 1/(Top/3).
TEST(PositiveFraction, KeepsLowestTermsSoThatEqualValuesAreEqual)
{
    const struct {
        PositiveFraction made;
        std::uint64_t numerator, denominator;
    } cases[] = {
        {{}, 1, 1},
        {{50, 50}, 1, 1},
        {{50, 2}, 25, 1},
        {{48000, 2002}, 24000, 1001},
        {{25025, 24000}, 1001, 960},
        {{Top, Top}, 1, 1},
        {{Top, 1}, Top, 1},
        {{3, Top}, 1, Top / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made.FractionText());
        EXPECT_EQ(c.made.Numerator(), c.numerator);
        EXPECT_EQ(c.made.Denominator(), c.denominator);
    }
    // Equality holds on the reduced sides, so 50/50 equals 1/1. A fraction and its inverse differ.
    EXPECT_EQ((PositiveFraction{50, 50}), (PositiveFraction{1, 1}));
    EXPECT_TRUE((PositiveFraction{50, 50}).IsOne());
    EXPECT_NE((PositiveFraction{25025, 24000}), (PositiveFraction{24000, 25025}));
    EXPECT_FALSE((PositiveFraction{1001, 1000}).IsOne());
    EXPECT_EQ((PositiveFraction{24000, 1001}).Value(), 24000.0L / 1001.0L);
}

// The constructor throws on a zero side, while Of reports the same input as an empty optional.
TEST(PositiveFraction, RefusesASideOfZero)
{
    EXPECT_THROW((PositiveFraction{0, 1}), std::invalid_argument);
    EXPECT_THROW((PositiveFraction{25, 0}), std::invalid_argument);
    EXPECT_FALSE(PositiveFraction::Of(0, 1));
    EXPECT_FALSE(PositiveFraction::Of(1, 0));
}

// Of reduces its 128-bit sides before it checks the width. For example, Top*6 over Top*4 becomes
// 3/2, and 2^64 over 2 becomes 2^63/1. The sides 2^64 over 1 and 2^64+1 over 3 share no factor, so
// they stay too wide.
TEST(PositiveFraction, OfReducesWideSidesAndRefusesWhatStaysBeyond64Bits)
{
    const UInt128 edge = UInt128{1} << 64;
    EXPECT_EQ(PositiveFraction::Of(UInt128{Top} * 6, UInt128{Top} * 4), (PositiveFraction{3, 2}));
    EXPECT_EQ(PositiveFraction::Of(edge, 2), (PositiveFraction{UInt128{1} << 63, 1}));
    EXPECT_EQ(PositiveFraction::Of(Top, 1), (PositiveFraction{Top, 1}));
    EXPECT_FALSE(PositiveFraction::Of(edge, 1));
    EXPECT_FALSE(PositiveFraction::Of(1, edge));
    EXPECT_FALSE(PositiveFraction::Of(edge + 1, 3));
}

// Pal over ntsc is 25*1001/24000, or 25025/24000, which reduces to 1001/960. Top times 2/Top must
// cancel across before multiplying, or the product would pass 64 bits. Top*2 and a denominator of
// 3*Top cannot fit, so those results are empty.
TEST(PositiveFraction, MultipliesAndDividesExactlyUpToThe64BitEdge)
{
    const PositiveFraction ntsc{24000, 1001}, pal{25, 1}, top{Top, 1};
    const struct {
        const char* what;
        std::optional<PositiveFraction> result, expected;
    } cases[] = {
        {"PAL over NTSC", pal.Over(ntsc), PositiveFraction{1001, 960}},
        {"NTSC over PAL", ntsc.Over(pal), PositiveFraction{960, 1001}},
        {"NTSC times its inverse", ntsc.Times({1001, 24000}), PositiveFraction{}},
        {"a rate over itself", top.Over(top), PositiveFraction{}},
        {"cancelled across before the edge", top.Times({2, Top}), PositiveFraction{2, 1}},
        {"the largest side", top.Times({}), top},
        {"past the edge by a product", top.Times({2, 1}), std::nullopt},
        {"past the edge by a quotient", top.Over({1, 2}), std::nullopt},
        {"past the edge below", PositiveFraction{1, Top}.Over({3, 1}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, c.expected);
    }
}

// FractionText always writes both reduced sides, and ShortText drops a denominator of 1.
TEST(PositiveFraction, TextsWriteBothSidesOrAWholeNumber)
{
    EXPECT_EQ((PositiveFraction{24000, 1001}).FractionText(), "24000/1001");
    EXPECT_EQ((PositiveFraction{50, 2}).FractionText(), "25/1");
    EXPECT_EQ((PositiveFraction{24000, 1001}).ShortText(), "24000/1001");
    EXPECT_EQ((PositiveFraction{50, 2}).ShortText(), "25");
    EXPECT_EQ((PositiveFraction{Top, 1}).ShortText(), "18446744073709551615");
}

}  // namespace
}  // namespace cuesmith
