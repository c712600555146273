#include "conversion/retiming/FrameMapping.h"
#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/ShiftRule.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cuesmith {
namespace {

struct MappingCase {
    std::int32_t frame;
    std::int64_t expected;
};

void ExpectMapped(const FrameMapping& mapping, const std::vector<MappingCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        EXPECT_EQ(mapping.Apply(c.frame), std::optional<std::int64_t>(c.expected));
    }
}

TEST(FrameMapping, ShiftRulesApplyAsTheyDo)
{
    ExpectMapped(ShiftRule("2147483647"), {{1, -2147483648}, {0, 2147483647}});
    ExpectMapped(ShiftRule("-4.096%"), {{1000, 959}, {1050, 1007}});
    EXPECT_THROW(FrameMapping(ShiftRule("1e17%")).Apply(1000000), EInvalidOp);
    EXPECT_EQ(FrameMapping(ShiftRule("12a")).Apply(1000), std::nullopt);
}

TEST(FrameMapping, OffsetAddsExactlyWithoutWrapping)
{
    ExpectMapped(FrameMapping::Offset(38), {{0, 38}, {-38, 0}, {INT32_MAX, std::int64_t{INT32_MAX} + 38}});
    ExpectMapped(FrameMapping::Offset(INT64_MIN), {{0, INT64_MIN}, {1, INT64_MIN + 1}});
    EXPECT_THROW(FrameMapping::Offset(INT64_MIN).Apply(-1), EIntOverflow);
    EXPECT_THROW(FrameMapping::Offset(INT64_MAX).Apply(1), EIntOverflow);
}

TEST(FrameMapping, ScaleIsOutOverInRoundedHalfToEven)
{
    const FrameRate pal{25, 1};
    const FrameRate ntsc{24000, 1001};
    const FrameRate decimalNtsc{2997, 125};  // 23.976
    // 25 -> 24000/1001 multiplies by 960/1001.
    ExpectMapped(*FrameMapping::Scale(pal, ntsc),
                 {{0, 0}, {1000, 959}, {1050, 1007}, {-1000, -959}, {1001, 960}, {2002, 1920}, {INT32_MAX, 2059524776}});
    // Where 24000/1001 and 23.976 part: 1355 * 960 / 1001 = 1299.5005, 1355 * 23.976 / 25 = 1299.4992.
    ExpectMapped(*FrameMapping::Scale(pal, ntsc), {{1355, 1300}, {2063, 1979}});
    ExpectMapped(*FrameMapping::Scale(pal, decimalNtsc), {{1355, 1299}, {2063, 1978}, {1000, 959}});
    // Exact halves round to even: 1 * 1/2, 3 * 1/2, 5 * 1/2, and their negatives.
    const auto half = FrameMapping::Scale(FrameRate{2, 1}, FrameRate{1, 1});
    ExpectMapped(*half, {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {-1, 0}, {-3, -2}, {-5, -2}});
    // The 64-bit edge: 2^32 scaled by 2^31 - 1 and by 2^31.
    const auto large = FrameMapping::Scale(FrameRate{1, 1}, FrameRate{std::uint64_t{1} << 32, 1});
    ExpectMapped(*large, {{INT32_MAX, (std::int64_t{INT32_MAX} << 32)}, {INT32_MIN, INT64_MIN}});
    const auto larger = FrameMapping::Scale(FrameRate{1, 1}, FrameRate{std::uint64_t{1} << 33, 1});
    EXPECT_THROW(larger->Apply(1 << 30), EIntOverflow);
    EXPECT_EQ(larger->Apply(-(1 << 30)), INT64_MIN);
    // OUT / IN must fit 64 bits on both sides once in lowest terms.
    EXPECT_FALSE(FrameMapping::Scale(FrameRate{UINT64_MAX, 2}, FrameRate{3, UINT64_MAX - 2}).has_value());
    EXPECT_TRUE(FrameMapping::Scale(FrameRate{UINT64_MAX, 2}, FrameRate{UINT64_MAX, 3}).has_value());
}

TEST(FrameMapping, SyncMovesTwoPointsWhereTheyBelong)
{
    // 100 comes at 50 and 1100 at 1050: an offset of -50.
    ExpectMapped(*FrameMapping::Sync(100, 50, 1100, 1050), {{100, 50}, {1100, 1050}, {0, -50}, {600, 550}});
    // Offset and drift at once: 1000 -> 959, 2000 -> 1918 (a scale by 0.959). The tie 1438.5 goes
    // to the even sum, though the distance moved from 959, 479.5, would round to the even 480.
    ExpectMapped(*FrameMapping::Sync(1000, 959, 2000, 1918), {{0, 0}, {1000, 959}, {1500, 1438}, {1050, 1007}});
    ExpectMapped(*FrameMapping::Sync(1000, 960, 2000, 1919), {{1500, 1440}});
    // Points given in either order, and mappings that reverse.
    ExpectMapped(*FrameMapping::Sync(2000, 1918, 1000, 959), {{1500, 1438}, {500, 480}});
    ExpectMapped(*FrameMapping::Sync(0, 100, 100, 0), {{0, 100}, {25, 75}, {150, -50}});
    // Halves: 0 -> 0, 2 -> 1; so 1 -> 0.5 -> 0, 3 -> 1.5 -> 2, -1 -> -0.5 -> 0.
    ExpectMapped(*FrameMapping::Sync(0, 0, 2, 1), {{1, 0}, {3, 2}, {5, 2}, {-1, 0}, {-3, -2}});
    // From an odd base the even sums lie the other way: 1 -> 7.5 -> 8, -1 -> 6.5 -> 6.
    ExpectMapped(*FrameMapping::Sync(0, 7, 2, 8), {{1, 8}, {3, 8}, {-1, 6}, {-3, 6}});
    // Points far apart: rise and run each need the whole 64 bits.
    ExpectMapped(*FrameMapping::Sync(INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX), {{0, 0}, {-7, -7}, {INT32_MAX, INT32_MAX}});
    ExpectMapped(*FrameMapping::Sync(0, INT64_MAX, 1, INT64_MAX - 1), {{0, INT64_MAX}, {1, INT64_MAX - 1}});
    EXPECT_THROW(FrameMapping::Sync(0, INT64_MAX, 1, INT64_MAX - 1)->Apply(-1), EIntOverflow);
    EXPECT_THROW(FrameMapping::Sync(0, 0, 1, INT64_MAX)->Apply(2), EIntOverflow);
    EXPECT_FALSE(FrameMapping::Sync(100, 0, 100, 50).has_value());
}

TEST(FrameMapping, AffineAddsAFractionalOffsetAndRoundsOnce)
{
    constexpr std::uint64_t edge = std::uint64_t{1} << 63;
    const struct {
        PositiveFraction ratio;
        FrameOffset offset;
        std::vector<MappingCase> cases;
    } table[] = {
        // 25 -> 24000/1001 and 36.924 frames early: frame 13 is at 12.47 - 36.92 = -24.46 -> -24,
        // where the offset rounded first to -37 would have given 12 - 37 = -25.
        {{960, 1001}, {-36924, {1, 1000}}, {{13, -24}, {1000, 922}, {2002, 1883}, {0, -37}, {-1000, -996}}},
        // Only an offset, with halves to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
        {{1, 1}, {5, {1, 2}}, {{0, 2}, {1, 4}, {-5, -2}, {-6, -4}}},
        {{1, 1}, {-5, {1, 2}}, {{0, -2}, {5, 2}, {6, 4}}},
        // The two fractions meet at a half only together: 1/3 * f + 1/6 is 0.5 at f = 1, 1.5 at f = 4.
        {{1, 3}, {1, {1, 6}}, {{1, 0}, {4, 2}, {7, 2}, {10, 4}, {-2, 0}, {-5, -2}}},
        // An offset of several units, each a fraction of a frame: 7 halves less.
        {{1, 2}, {-7, {1, 2}}, {{1, -3}, {3, -2}, {0, -4}}},
        {{3, 2}, {-3, {2, 3}}, {{1, 0}, {3, 2}, {-1, -4}}},
        // The 64-bit edges: denominators of 2^63, the largest numerators, and results at both ends.
        {{edge - 1, edge}, {INT64_MAX, {1, 1}}, {{0, INT64_MAX}, {-1, INT64_MAX - 1}}},
        {{1, edge}, {1, {1, edge}}, {{0, 0}, {1, 0}, {-1, 0}}},
        {{1, 1}, {INT64_MIN, {1, 1}}, {{0, INT64_MIN}, {1, INT64_MIN + 1}}},
        {{INT64_MAX, INT64_MAX - 1}, {1, {INT64_MAX, INT64_MAX}}, {{INT32_MAX, 2147483648}}},
        {{UINT64_MAX, edge}, {INT64_MIN, {1, 2}}, {{0, INT64_MIN / 2}, {1, INT64_MIN / 2 + 2}}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.ratio.FractionText() + " f + " + std::to_string(row.offset.Count) + " x " + row.offset.Unit.FractionText());
        ExpectMapped(*FrameMapping::Affine(row.ratio, row.offset), row.cases);
    }
    // Past 64 bits on either side, and no map for a denominator beyond 2^63.
    EXPECT_THROW(FrameMapping::Affine({1, 1}, {INT64_MAX, {1, 1}})->Apply(1), EIntOverflow);
    EXPECT_THROW(FrameMapping::Affine({1, 1}, {INT64_MIN, {1, 1}})->Apply(-1), EIntOverflow);
    EXPECT_THROW(FrameMapping::Affine({1, 1}, {INT64_MAX, {2, 1}})->Apply(0), EIntOverflow);
    EXPECT_THROW(FrameMapping::Affine({INT64_MAX, 1}, {0, {}})->Apply(2), EIntOverflow);
    EXPECT_THROW(FrameMapping::Affine({UINT64_MAX, 1}, {0, {}})->Apply(INT32_MIN), EIntOverflow);
    EXPECT_FALSE(FrameMapping::Affine({1, edge + 1}, {0, {}}).has_value());
    EXPECT_FALSE(FrameMapping::Affine({1, 1}, {0, {1, edge + 1}}).has_value());
}

}  // namespace
}  // namespace cuesmith
