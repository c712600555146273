// The exact offset in quarter steps, and its text in steps that the window reads back.
#include "sync/StepOffset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace cuesmith {
namespace {

// Each case is checked three ways: the text, reading the text back, and the seconds.
TEST(StepOffset, WritesItsStepsInLowestTermsAndReadsThemBack)
{
    // Seconds are quarters divided by 400. For example, 602 quarters are 150.5 steps, written
    // 301/2, which is 1.505 s.
    const struct {
        std::int64_t quarters;
        std::string text;
        double seconds;
    } cases[] = {
        {-1000, "-250/1", -2.5}, {602, "301/2", 1.505}, {-3, "-3/4", -0.0075}, {0, "0/1", 0},
        {INT64_MIN, "-2305843009213693952/1", -2305843009213693952.0 / 100}, {INT64_MAX, "9223372036854775807/4", 9223372036854775807.0 / 400},
    };
    // At the int64 extremes, INT64_MIN divides by four exactly and so has denominator 1, while
    // INT64_MAX is odd and keeps 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StepOffset{c.quarters}.StepsText(), c.text);
        EXPECT_EQ(StepOffset::OfStepsText(c.text), StepOffset{c.quarters});
        EXPECT_DOUBLE_EQ(StepOffset{c.quarters}.Seconds(), c.seconds);
    }
}

TEST(StepOffset, ReadsOnlyWholeQuartersOfASteps)
{
    // Any fraction that reduces to whole quarters is accepted. Here -500/2 is -250 steps, or -1000
    // quarters, and 4611686018427387904/8 steps are 2305843009213693952 quarters.
    EXPECT_EQ(StepOffset::OfStepsText("-500/2"), StepOffset{-1000});
    EXPECT_EQ(StepOffset::OfStepsText("4611686018427387904/8"), StepOffset{2305843009213693952});
    // Refused: fractions that are not whole quarters, zero or negative denominators, malformed
    // text (including a plus sign or a trailing space), and steps whose quarters fall outside
    // int64.
    for (const char* text : {"1/3", "1/8", "0/0", "1/-4", "-1/0", "1", "/4", "1/", "a/4", "+1/4", "1/4 ", "2305843009213693952/1",
                             "-2305843009213693953/1"}) {
        EXPECT_EQ(StepOffset::OfStepsText(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace cuesmith
