// The sync's decisions from what an alignment found: the exact offset, the map and the report.
#include "sync/plan/CandidateRatios.h"
#include "sync/plan/SyncFinding.h"
#include "sync/plan/SyncReportText.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace cuesmith {
namespace {

const FrameRate Ntsc{24000, 1001};
const FrameRate Pal{25, 1};

TEST(SyncFinding, KeepsTheOffsetsFractionAndRoundsEachFrameOnce)
{
    // -154 steps at 24000/1001: -616 quarters of a step of 60/1001 frames each, -36960/1001 frames.
    const SyncFinding finding{{960, 1001}, {-154 * 4}, 0.87, 0.1, 9.44, {Ntsc, false}, Pal};
    const FrameOffset offset = OffsetFrames(finding);
    EXPECT_EQ(offset.Count, -616);
    EXPECT_EQ(offset.Unit, (PositiveFraction{60, 1001}));
    const Retiming retiming = PlanOf(finding).Resolve(&Pal);
    // 13 -> 12.47 - 36.92 = -24.46 -> -24; the offset rounded first would give -25.
    EXPECT_EQ(retiming.Mapping.Apply(13), -24);
    EXPECT_EQ(retiming.Mapping.Apply(1000), 922);
    EXPECT_EQ(retiming.HeaderRateText, "23.976023976024");
    EXPECT_EQ(FoundText(finding), "-37 frames (-1.54 s), rate 25 -> 24000/1001, score 0.87 (next 0.10), confidence 9.4");
    // A fraction of a step from the peak: 602 quarters of 1/16 frame, 301/8 frames.
    EXPECT_EQ(OffsetFrames({{1, 1}, {301 * 2}, 0, 0, 0, {Pal, false}, std::nullopt}).Unit, (PositiveFraction{1, 16}));
    // Half a frame either way rounds to the even frame, as the map does.
    EXPECT_EQ(OffsetFrames({{1, 1}, {-8}, 0, 0, 0, {Pal, false}, std::nullopt}).RoundedFrames(), 0);
    EXPECT_EQ(OffsetFrames({{1, 1}, {24}, 0, 0, 0, {Pal, false}, std::nullopt}).RoundedFrames(), 2);
    // An offset beyond 64 bits, and a quarter step beyond 64 bits a side.
    const SyncFinding farOff{{1, 1}, {INT64_MAX}, 0, 0, 0, {FrameRate{1000, 1}, false}, std::nullopt};
    EXPECT_THROW(OffsetFrames(farOff).RoundedFrames(), EIntOverflow);
    EXPECT_THROW(FoundText(farOff), EIntOverflow);
    EXPECT_THROW(PlanOf(farOff).Resolve(&Pal).Mapping.Apply(0), EIntOverflow);
    EXPECT_THROW(OffsetFrames({{1, 1}, {1}, 0, 0, 0, {FrameRate{1, std::uint64_t{1} << 62}, false}, std::nullopt}), EIntOverflow);
}

TEST(SyncFinding, SaysFramesOnlyWithoutARateAndWritesNoHeader)
{
    const SyncFinding finding{{24, 25}, {-160 * 4}, 0.9, 0.05, 12.31, {Pal, true}, std::nullopt};
    EXPECT_EQ(FoundText(finding), "-40 frames (no frame rate), frames x 24/25, score 0.90 (next 0.05), confidence 12.3");
    EXPECT_EQ(PlanOf(finding).HeaderRateText, std::nullopt);
    EXPECT_EQ(RefusalText("film.mkv", 0.274), "no confident match with film.mkv (score 0.27); nothing written");
}

TEST(CandidateRatios, PutTheHeadersRatioFirstThenOneThenTheWrongRates)
{
    const std::vector<PositiveFraction> ratios = CandidateRatios(Ntsc, Pal);
    ASSERT_GE(ratios.size(), 3u);
    EXPECT_EQ(ratios[0], (PositiveFraction{960, 1001}));
    EXPECT_EQ(ratios[1], (PositiveFraction{1, 1}));
    EXPECT_EQ(ratios.size(), 13u);  // 1 and twelve wrong rates; the header's is one of them
    EXPECT_EQ(CandidateRatios(Pal, std::nullopt).front(), (PositiveFraction{1, 1}));
}

}  // namespace
}  // namespace cuesmith
