// Block overlaps by FFT against counting them one lag at a time.
#include "sync/alignment/OverlapCorrelator.h"
#include "sync/SyncErrors.h"
#include "tests/sync/SeriesRuns.h"

#include <gtest/gtest.h>


namespace cuesmith {
namespace {

// The series' on steps in each block of CoarseSteps.
std::vector<std::int64_t> BlockSums(const ActivitySeries& series)
{
    std::vector<std::int64_t> sums(static_cast<std::size_t>((static_cast<std::int64_t>(series.Size()) + CoarseSteps - 1) / CoarseSteps));
    for (std::size_t step = 0; step < series.Size(); ++step) sums[step / CoarseSteps] += series.IsOn(step);
    return sums;
}

std::int64_t CountedOverlap(const ActivitySeries& reference, const ActivitySeries& other, std::int64_t lag)
{
    const std::vector<std::int64_t> referenceBlocks = BlockSums(reference), otherBlocks = BlockSums(other);
    std::int64_t count = 0;
    for (std::size_t j = 0; j < otherBlocks.size(); ++j) {
        const auto at = static_cast<std::int64_t>(j) + lag;
        if (at >= 0 && at < static_cast<std::int64_t>(referenceBlocks.size()))
            count += referenceBlocks[static_cast<std::size_t>(at)] * otherBlocks[j];
    }
    return count;
}

std::int64_t Blocks(const ActivitySeries& series)
{
    return (static_cast<std::int64_t>(series.Size()) + CoarseSteps - 1) / CoarseSteps;
}

TEST(OverlapCorrelator, CountsTheBlockOverlapAtEveryLagExactly)
{
    // Lengths that end within a block, so that the last blocks are partial.
    const ActivitySeries reference = RandomRuns(7001, 1);
    // Shorter and longer than the reference, correlated one after the other with the same plans.
    const ActivitySeries shorter = RandomRuns(2502, 2);
    const ActivitySeries longer = RandomRuns(9003, 3);
    OverlapCorrelator correlator(reference, longer.Size());
    for (const ActivitySeries* other : {&shorter, &longer}) {
        const BlockOverlaps overlaps = correlator.Correlate(*other);
        for (auto lag = -Blocks(*other) + 1; lag < Blocks(reference); lag += 7)
            ASSERT_EQ(overlaps.At(lag), CountedOverlap(reference, *other, lag)) << "lag " << lag;
    }
}

TEST(OverlapCorrelator, KeepsCountsOfAFilmsLengthExact)
{
    // Three hours of steps nearly all on: the largest counts single precision has to hold.
    ActivitySeries reference(1'080'000);
    reference.TurnOn(0, reference.Size());
    ActivitySeries other(1'000'000);
    other.TurnOn(12, other.Size());
    OverlapCorrelator correlator(reference, other.Size());
    const BlockOverlaps overlaps = correlator.Correlate(other);
    // Blocks of 4 on steps each: 16 a block that both cover.
    EXPECT_EQ(overlaps.At(0), 16 * 249'997);
    EXPECT_EQ(overlaps.At(20'000), 16 * 249'997);
    EXPECT_EQ(overlaps.At(125'000), 16 * 144'997);
    EXPECT_EQ(overlaps.At(-100'000), 16 * 150'000);
}

TEST(OverlapCorrelator, KeepsCountsOfTheLongestFilmExact)
{
    // Twelve hours of steps all on against as long cues: sums of tens of millions, where single
    // precision rounds to the wrong count.
    constexpr std::int64_t steps = 12LL * 3600 * 100;
    constexpr std::int64_t blocks = steps / CoarseSteps;
    ActivitySeries reference(steps);
    reference.TurnOn(0, reference.Size());
    ActivitySeries other(steps);
    other.TurnOn(1, other.Size());
    OverlapCorrelator correlator(reference, other.Size());
    const BlockOverlaps overlaps = correlator.Correlate(other);
    // The other's first block holds 3 on steps, the rest 4.
    const auto expected = [&](std::int64_t lag) {
        const std::int64_t shared = lag >= 0 ? blocks - lag : blocks + lag;
        return lag >= 0 ? 16 * shared - 4 : 16 * shared;
    };
    for (const std::int64_t lag : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, blocks / 3, -blocks / 2, blocks - 1})
        EXPECT_EQ(overlaps.At(lag), expected(lag)) << "lag " << lag;
}

TEST(OverlapCorrelator, RefusesASeriesLongerThanItWasMadeFor)
{
    OverlapCorrelator correlator(RandomRuns(100, 4), 50);
    EXPECT_THROW(correlator.Correlate(RandomRuns(51, 5)), ESyncError);
}

}  // namespace
}  // namespace cuesmith
