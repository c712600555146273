// Overlap counts by FFT against counting them one lag at a time.
#include "sync/alignment/OverlapCorrelator.h"
#include "sync/SyncErrors.h"

#include <gtest/gtest.h>

#include <random>

namespace cuesmith {
namespace {

// Runs of on and off steps of random lengths, as speech and subtitles have.
ActivitySeries RandomRuns(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> length(1, 300);
    ActivitySeries series(size);
    for (std::size_t step = length(random); step < size; step += length(random)) series.TurnOn(step, std::min(size, step + length(random)));
    return series;
}

std::int64_t CountedOverlap(const ActivitySeries& reference, const ActivitySeries& other, std::int64_t lag)
{
    std::int64_t count = 0;
    for (std::size_t j = 0; j < other.Size(); ++j) {
        const auto at = static_cast<std::int64_t>(j) + lag;
        if (at >= 0 && at < static_cast<std::int64_t>(reference.Size()))
            count += reference.IsOn(static_cast<std::size_t>(at)) && other.IsOn(j);
    }
    return count;
}

TEST(OverlapCorrelator, CountsTheOverlapAtEveryLagExactly)
{
    const ActivitySeries reference = RandomRuns(7000, 1);
    // Shorter and longer than the reference, correlated one after the other with the same plans.
    const ActivitySeries shorter = RandomRuns(2500, 2);
    const ActivitySeries longer = RandomRuns(9000, 3);
    OverlapCorrelator correlator(reference, longer.Size());
    for (const ActivitySeries* other : {&shorter, &longer}) {
        correlator.Correlate(*other);
        for (auto lag = -static_cast<std::int64_t>(other->Size()) + 1; lag < static_cast<std::int64_t>(reference.Size()); ++lag)
            ASSERT_EQ(correlator.Overlap(lag), CountedOverlap(reference, *other, lag)) << "lag " << lag;
    }
}

TEST(OverlapCorrelator, KeepsCountsOfAFilmsLengthExact)
{
    // Three hours of steps nearly all on: the largest counts single precision has to hold.
    ActivitySeries reference(1'080'000);
    reference.TurnOn(0, reference.Size());
    ActivitySeries other(1'000'000);
    other.TurnOn(10, other.Size());
    OverlapCorrelator correlator(reference, other.Size());
    correlator.Correlate(other);
    EXPECT_EQ(correlator.Overlap(0), 999'990);
    EXPECT_EQ(correlator.Overlap(80'000), 999'990);
    EXPECT_EQ(correlator.Overlap(500'000), 579'990);
    EXPECT_EQ(correlator.Overlap(-400'000), 600'000);
}

TEST(OverlapCorrelator, KeepsCountsOfTheLongestFilmExact)
{
    // Twelve hours of steps all on against as long cues: counts of millions, where single precision
    // rounds to the wrong count.
    constexpr std::int64_t steps = 12LL * 3600 * 100;
    ActivitySeries reference(steps);
    reference.TurnOn(0, reference.Size());
    ActivitySeries other(steps);
    other.TurnOn(1, other.Size());
    OverlapCorrelator correlator(reference, other.Size());
    correlator.Correlate(other);
    for (const std::int64_t lag : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, steps / 3, -steps / 2, steps - 1})
        EXPECT_EQ(correlator.Overlap(lag), lag >= 0 ? steps - lag - 1 : steps + lag) << "lag " << lag;
}

TEST(OverlapCorrelator, RefusesASeriesLongerThanItWasMadeFor)
{
    OverlapCorrelator correlator(RandomRuns(100, 4), 50);
    EXPECT_THROW(correlator.Correlate(RandomRuns(51, 5)), ESyncError);
}

}  // namespace
}  // namespace cuesmith
