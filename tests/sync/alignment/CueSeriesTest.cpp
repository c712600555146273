// Cues and time spans turned into on/off steps of 10 ms.
#include "sync/alignment/CueSeries.h"
#include "sync/SyncErrors.h"
#include "tests/sync/SeriesRuns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace cuesmith {
namespace {

struct CueCase {
    const char* What;
    Cue Shown;
    PositiveFraction FrameRate;
    PositiveFraction Ratio;
    std::size_t First, Last;

    friend std::ostream& operator<<(std::ostream& out, const CueCase& c) { return out << c.What; }
};

class CueSeriesOf : public testing::TestWithParam<CueCase> {};

TEST_P(CueSeriesOf, CoversTheStepsTheCueIsShownIn)
{
    const CueCase& c = GetParam();
    const std::vector<Cue> cues = {c.Shown};
    EXPECT_EQ(RunsOf(CueSeries(cues, c.FrameRate, c.Ratio)), (SeriesRuns{{c.First, c.Last}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cues, CueSeriesOf,
    testing::Values(CueCase{"whole seconds at 25", {25, 50}, {25, 1}, {1, 1}, 100, 200},
                    // 24 frames at 24000/1001 are 1.001 s, 2400 frames 100.1 s.
                    CueCase{"NTSC frames", {24, 2400}, {24000, 1001}, {1, 1}, 100, 10010},
                    // 1000 frames at 25 fps shown on an NTSC film: 25025/24000 * 1000 / (24000/1001) s.
                    CueCase{"ratio 25025/24000 on NTSC", {1000, 1001}, {24000, 1001}, {25025, 24000}, 4349, 4353},
                    CueCase{"ratio halves", {100, 200}, {25, 1}, {1, 2}, 200, 400},
                    // Frame 1 at 200 fps is half a step: the half rounds up.
                    CueCase{"half a step", {1, 3}, {200, 1}, {1, 1}, 1, 2},
                    CueCase{"before the start", {-50, 50}, {25, 1}, {1, 1}, 0, 200},
                    CueCase{"rate not in lowest terms", {48, 96}, {48000, 2002}, {2, 2}, 200, 400}));

TEST(CueSeries, JoinsOverlappingCuesAndSkipsEmptyOnes)
{
    const std::vector<Cue> cues = {{25, 75}, {50, 100}, {200, 200}, {300, 250}, {500, 525}};
    EXPECT_EQ(RunsOf(CueSeries(cues, {25, 1}, {1, 1})), (SeriesRuns{{100, 400}, {2000, 2100}}));
}

TEST(CueSeries, RefusesWhatCannotBeMapped)
{
    const std::vector<Cue> cues = {{0, 25}};
    const std::vector<Cue> pastADay = {{0, 25 * 3600 * MaximumSeriesHours + 25}};
    EXPECT_THROW(CueSeries(pastADay, {25, 1}, {1, 1}), ESyncError);
    // A frame at 1/10^16 frames a second is 10^18 steps: frame 25 is past 63 bits, and a frame of
    // a rate of 1/2^63 is not even a fraction of 64 bits.
    EXPECT_THROW(CueSeries(cues, {1, 10'000'000'000'000'000}, {1, 1}), EIntOverflow);
    EXPECT_THROW(CueSeries(cues, {1, std::uint64_t{1} << 63}, {1, 1}), EIntOverflow);
}

TEST(TimeSeries, CoversTheStepsOfEachSpanRoundedToTheNearest)
{
    const std::vector<TimeSpan> spans = {{1.004, 2.006}, {-3, 0.5}, {4, 3}};
    EXPECT_EQ(RunsOf(TimeSeries(spans)), (SeriesRuns{{0, 50}, {100, 201}}));
    const std::vector<TimeSpan> pastADay = {{0, 3600.0 * MaximumSeriesHours + 1}};
    EXPECT_THROW(TimeSeries(pastADay), ESyncError);
    const std::vector<TimeSpan> undefined = {{0, std::numeric_limits<double>::quiet_NaN()}};
    EXPECT_THROW(TimeSeries(undefined), ESyncError);
}

}  // namespace
}  // namespace cuesmith
