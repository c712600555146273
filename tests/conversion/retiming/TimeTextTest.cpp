/*
 * Tests ReadTime and FramesAt. ReadTime parses times in seconds ("s"), milliseconds ("ms") or
 * clock form m:ss or h:mm:ss, with "." or "," before decimals. FramesAt converts such a time to
 * frames at a FrameRate of numerator over denominator. It rounds half to even and throws
 * EIntOverflow outside the 64-bit range.
 */
#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/TimeText.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace cuesmith {
namespace {

// 25/1 and 24000/1001 frames per second; "1001s" at the second rate is exactly 24000 frames.
const FrameRate Pal{25, 1};
const FrameRate Ntsc{24000, 1001};

TEST(ReadTime, ReadsEveryFormInFramesAtARate)
{
    struct Case {
        std::string text;
        FrameRate rate;
        std::int64_t frames;
    };
    // Ties go to even in both signs. At 25 fps, 0.02s is 0.5 frames, which rounds to 0, and 1.42s
    // is 35.5, which rounds to 36. At 1 fps, -2.5s becomes -2. One minute at 24000/1001 is 1438.56
    // frames, which rounds to 1439.
    const Case cases[] = {
        {"1s", Pal, 25},
        {"1.5s", Pal, 38},       // 37.5: the tie goes to even
        {"1.42s", Pal, 36},      // 35.5
        {"1,5s", Pal, 38},
        {"-1.5s", Pal, -38},
        {"+2s", Pal, 50},
        {"0.02s", Pal, 0},       // 0.5
        {"0.06s", Pal, 2},       // 1.5
        {"500ms", Pal, 12},      // 12.5
        {"540ms", Pal, 14},      // 13.5
        {"2,5ms", Pal, 0},
        {"1:02", Pal, 1550},
        {"1:02.5", Pal, 1562},   // 1562.5
        {"90:00", Pal, 135000},
        {"0:01:02,5", Pal, 1562},
        {"1:48:10.2", Pal, 162255},
        {"-0:00:01", Pal, -25},
        {"1:00", Ntsc, 1439},    // 1438.56...
        {"1:00:00", Ntsc, 86314}, // 86313.686...
        {"1001s", Ntsc, 24000},
        {"0.5s", FrameRate{1, 1}, 0},
        {"1.5s", FrameRate{1, 1}, 2},
        {"-2.5s", FrameRate{1, 1}, -2},
        {"0.000000000000000001s", Pal, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto time = ReadTime(c.text);
        ASSERT_TRUE(time.has_value());
        EXPECT_EQ(FramesAt(*time, c.rate), c.frames);
    }
}

TEST(ReadTime, RefusesAnythingElse)
{
    // Refused texts include a missing or capitalised unit, minutes or seconds not written as two
    // digits below 60, more than three fields, any space, a second sign, exponents and hex. Units
    // past 18446744073709551615 are refused, as are decimals finer than 10^-18 s: 19 places in "s"
    // or 16 in "ms".
    for (const std::string text :
         {"", "1", "1.5", "s", "ms", ".5s", "1.s", "1 s", "1S", "1sec", "1m", "1:2", "1:60", "1:02.", "1:02s",
          "1:02:03:04", "1:60:00", "1::02", ":02", "1:02:", "--1s", "+-1s", " 1s", "1s ", "1.2.3s", "1:02.5.1",
          "18446744073709551616s", "0.0000000000000000001s", "0.0000000000000001ms", "1e3s", "0x10s"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadTime(text).has_value());
    }
    // The largest count of units and of decimals.
    EXPECT_TRUE(ReadTime("18446744073709551615s").has_value());
    EXPECT_TRUE(ReadTime("0.000000000000001s").has_value());
}

TEST(FramesAt, FailsBeyondTheSixtyFourBitRange)
{
    const FrameRate fast{UINT64_MAX, 1};
    // (2^64 - 2) / 2 is exactly INT64_MAX. Against "fast", 0.5s gives 2^63 - 0.5, and -0.5s rounds
    // to even -2^63, which is INT64_MIN.
    EXPECT_EQ(FramesAt(*ReadTime("0.5s"), FrameRate{UINT64_MAX - 1, 1}), INT64_MAX);
    EXPECT_THROW(FramesAt(*ReadTime("0.5s"), fast), EIntOverflow);  // 2^63 - 0.5 rounds to even 2^63
    EXPECT_EQ(FramesAt(*ReadTime("-0.5s"), fast), INT64_MIN);
    EXPECT_THROW(FramesAt(*ReadTime("-1s"), fast), EIntOverflow);
    EXPECT_THROW(FramesAt(*ReadTime("18446744073709551615s"), fast), EIntOverflow);
}

}  // namespace
}  // namespace cuesmith
