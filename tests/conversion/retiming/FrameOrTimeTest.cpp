/*
 * Tests FrameOrTime::Read, which takes an integer text as a frame count and any other readable
 * text as a time. It returns nothing for text it cannot read. Frames uses no rate for a count,
 * while a time needs one. SameAs compares two points by value, however each was spelled.
 */
#include "conversion/retiming/FrameOrTime.h"
#include "conversion/retiming/FrameRate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace cuesmith {
namespace {

const FrameRate Pal{25, 1};
const FrameRate Ntsc{24000, 1001};

TEST(FrameOrTime, ReadsFramesAsIntegerTextsAndTimesOtherwise)
{
    const auto frames = FrameOrTime::Read("1000");
    ASSERT_TRUE(frames.has_value());
    EXPECT_FALSE(frames->IsTime());
    EXPECT_EQ(frames->Frames(nullptr), 1000);
    EXPECT_EQ(FrameOrTime::Read("-12")->Frames(nullptr), -12);
    EXPECT_EQ(FrameOrTime::Read("$10")->Frames(nullptr), 16);

    const auto time = FrameOrTime::Read("1:02.5");
    ASSERT_TRUE(time.has_value());
    EXPECT_TRUE(time->IsTime());
    // 62.5 seconds at 25 fps is 1562.5 frames, which is read as 1562.
    EXPECT_EQ(time->Frames(&Pal), 1562);

    for (const std::string text : {"", "1:2x", "12a", "2147483648", "1.5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(FrameOrTime::Read(text).has_value());
    }
}

// Leading zeros, units, trailing zeros and a negative zero do not matter. "25" and "1s" still
// differ, because SameAs is given no rate to relate a frame to a time.
TEST(FrameOrTime, KnowsTheSamePointWhateverTheRate)
{
    const std::pair<std::string, std::string> same[] = {
        {"100", "0100"}, {"1:00", "60s"}, {"1.5s", "1500ms"}, {"0:01:00,0", "1:00"}, {"0s", "-0s"}, {"1.50s", "1.5s"},
    };
    for (const auto& [a, b] : same) {
        SCOPED_TRACE(a + " " + b);
        EXPECT_TRUE(FrameOrTime::Read(a)->SameAs(*FrameOrTime::Read(b)));
    }
    const std::pair<std::string, std::string> different[] = {
        {"100", "101"}, {"1s", "-1s"}, {"25", "1s"}, {"1.5s", "1.05s"},
    };
    for (const auto& [a, b] : different) {
        SCOPED_TRACE(a + " " + b);
        EXPECT_FALSE(FrameOrTime::Read(a)->SameAs(*FrameOrTime::Read(b)));
    }
}

}  // namespace
}  // namespace cuesmith
