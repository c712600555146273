// An exact offset in frames, rounded once to a whole frame as the map rounds it.
#include "conversion/retiming/FrameOffset.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace cuesmith {
namespace {

TEST(FrameOffset, RoundsToTheNearestFrameWithTiesToEven)
{
    const struct {
        FrameOffset offset;
        std::int64_t frames;
    } cases[] = {
        // -154 steps at 24000/1001: -616 quarters of 60/1001 frames, -36.92 frames.
        {{-616, {60, 1001}}, -37},
        {{5, {1, 2}}, 2},
        {{7, {1, 2}}, 4},
        {{-5, {1, 2}}, -2},
        {{-7, {1, 2}}, -4},
        {{-1, {1, 2}}, 0},
        {{0, {60, 1001}}, 0},
        {{INT64_MIN, {1, 1}}, INT64_MIN},
        {{INT64_MAX, {1, 1}}, INT64_MAX},
        // Just over half a frame short of the most negative frame.
        {{INT64_MIN, {UINT64_MAX - 1, UINT64_MAX}}, INT64_MIN + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset.Count) + " x " + c.offset.Unit.FractionText());
        EXPECT_EQ(c.offset.RoundedFrames(), c.frames);
    }
}

TEST(FrameOffset, RefusesAWholeFrameBeyond64Bits)
{
    // Just over half a frame past the most negative frame, and 2^64 - 1 frames.
    EXPECT_THROW((FrameOffset{INT64_MIN, {UINT64_MAX, UINT64_MAX - 1}}.RoundedFrames()), EIntOverflow);
    EXPECT_THROW((FrameOffset{3, {UINT64_MAX, 3}}.RoundedFrames()), EIntOverflow);
    EXPECT_THROW((FrameOffset{INT64_MAX, {2, 1}}.RoundedFrames()), EIntOverflow);
}

}  // namespace
}  // namespace cuesmith
