// The exact counts of a reference, and the scores found through the coarse grid against every lag
// scored exactly.
#include "tests/sync/alignment/HeardDialogue.h"

#include "sync/alignment/AlignmentThresholds.h"
#include "sync/alignment/CueSeries.h"
#include "sync/alignment/ReferenceCounts.h"
#include "sync/alignment/SpanScores.h"
#include "tests/sync/SeriesRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace cuesmith {
namespace {

// Ground truth: counts the steps on in both series when other's step j lies on reference step j +
// lag, with reference steps outside its range counted as off.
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

TEST(ReferenceCounts, CountsTheOverlapOfRunsAtEveryLag)
{
    const ActivitySeries reference = RandomRuns(3000, 1);
    ActivitySeries other = RandomRuns(2000, 2);
    // Runs at both ends of the series.
    other.TurnOn(0, 5);
    other.TurnOn(1990, 2000);
    const ReferenceCounts counts(reference);
    const std::vector<OnRun> runs = OnRuns(other);
    // These checks make sure the runs really touch both ends, so the edge cases of Overlap are
    // exercised.
    ASSERT_EQ(runs.front().First, 0);
    ASSERT_EQ(runs.back().End, 2000);
    // The lags reach past every lag at which the series meet (-2000 to 2999), so the zero counts
    // beyond both ends are checked too.
    for (std::int64_t lag = -2100; lag < 3100; ++lag)
        ASSERT_EQ(counts.Overlap(runs, lag), CountedOverlap(reference, other, lag)) << "lag " << lag;
}

TEST(ReferenceCounts, CountsRangesBeyondTheEndsAsOff)
{
    ActivitySeries reference(100);
    reference.TurnOn(10, 100);
    const ReferenceCounts counts(reference);
    // The range [-50, 20) holds on steps 10 to 19, so the count is 10; a reversed range such as
    // [30, 20) counts 0.
    EXPECT_EQ(counts.OnIn(-50, 20), 10);
    EXPECT_EQ(counts.OnIn(90, 500), 10);
    EXPECT_EQ(counts.OnIn(-50, 500), 90);
    EXPECT_EQ(counts.OnIn(200, 300), 0);
    EXPECT_EQ(counts.OnIn(30, 20), 0);
}

// Every lag's score counted exactly, as SpanScores defines it.
struct ExactScores {
    std::int64_t PeakLag = 0;
    // The -2 is below any correlation, so the first score always replaces it.
    double Peak = -2;
    std::int64_t TopFirstLag = 0, TopLastLag = 0;
    std::int64_t FlankFirstLag = 0, FlankLastLag = 0;
    double NextBest = -2;
    double Spread = 0;
};

ExactScores ScoreEveryLag(const ActivitySeries& reference, const ActivitySeries& cues)
{
    const ReferenceCounts counts(reference);
    const std::vector<OnRun> runs = OnRuns(cues);
    const std::int64_t first = runs.front().First, end = runs.back().End, length = end - first;
    const std::int64_t size = counts.Size();
    // Scored lags keep at least half of the shorter of the cue span and the reference overlapping.
    // For example, a span of 100 steps against 1000 gives 50, so lags run from 50 - end to 950 -
    // first.
    const std::int64_t leastInside = (std::min(length, size) + 1) / 2;
    const double n = static_cast<double>(length), cuesOn = static_cast<double>(cues.OnCount());
    std::vector<std::pair<std::int64_t, double>> scores;
    for (std::int64_t lag = leastInside - end; lag <= size - leastInside - first; ++lag) {
        const auto on = static_cast<double>(counts.OnIn(first + lag, end + lag));
        // The score is the Pearson correlation over the span's n steps: n * overlap - on * cuesOn
        // over the root of both variances scaled by n squared. A window that is all on or all off
        // scores 0 instead of dividing by zero.
        const double spread = std::sqrt(on * (n - on) * cuesOn * (n - cuesOn));
        const auto overlap = static_cast<double>(counts.Overlap(runs, lag));
        scores.emplace_back(lag, spread > 0 ? (n * overlap - on * cuesOn) / spread : 0.0);
    }
    ExactScores exact;
    for (const auto& [lag, score] : scores)
        if (score > exact.Peak) exact.Peak = score, exact.PeakLag = lag;
    const auto width = static_cast<std::int64_t>(PeakWidthSeconds * StepsPerSecond);
    // Scores hold one entry per consecutive lag, so a lag's index is its distance from the first
    // scored lag.
    const auto scoreAt = [&](std::int64_t lag) { return scores[static_cast<std::size_t>(lag - scores.front().first)].second; };
    // Widens from the peak lag in each direction while the next score stays at least Peak - share
    // * |Peak|. It stops at the ends of the scored lags or at width from the peak; the abs keeps
    // the level below a negative peak.
    const auto within = [&](double share, std::int64_t& firstLag, std::int64_t& lastLag) {
        const double level = exact.Peak - share * std::abs(exact.Peak);
        firstLag = lastLag = exact.PeakLag;
        while (firstLag > std::max(scores.front().first, exact.PeakLag - width) && scoreAt(firstLag - 1) >= level) --firstLag;
        while (lastLag < std::min(scores.back().first, exact.PeakLag + width) && scoreAt(lastLag + 1) >= level) ++lastLag;
    };
    within(PeakTopShare, exact.TopFirstLag, exact.TopLastLag);
    // The flank uses twice the top's share, so it is never narrower than the top.
    within(2 * PeakTopShare, exact.FlankFirstLag, exact.FlankLastLag);
    double count = 0, sum = 0, squares = 0;
    for (const auto& [lag, score] : scores) {
        // Lags within width of the peak belong to it, so NextBest and Spread come only from the
        // rest.
        if (std::abs(lag - exact.PeakLag) <= width) continue;
        exact.NextBest = std::max(exact.NextBest, score);
        count += 1, sum += score, squares += score * score;
    }
    // Spread is the population standard deviation: the mean of squares minus the squared mean.
    exact.Spread = std::sqrt(squares / count - (sum / count) * (sum / count));
    return exact;
}

TEST(SpanScores, FindTheExactPeakTopAndNextBestThroughTheCoarseGrid)
{
    // Twenty minutes heard as films are, the lines as cues: right ones shifted by an odd number of
    // steps (between the coarse grid's lags), those of a half, and another film's, whose peak is
    // chance's.
    const HeardFilm film = MakeHeardFilm(1200, {0.5, 0.15}, 7);
    std::vector<TimeSpan> shifted, firstHalf;
    for (const TimeSpan& line : film.Lines) {
        shifted.push_back({line.Start + 3.17, line.End + 3.17});
        if (line.End < 600) firstHalf.push_back({line.Start + 1.03, line.End + 1.03});
    }
    struct Case {
        const char* Name;
        ActivitySeries Cues;
    };
    for (const Case& c : {Case{"shifted 3.17 s", TimeSeries(shifted)}, Case{"first half, 1.03 s", TimeSeries(firstHalf)},
                          Case{"another film's lines", TimeSeries(ShuffledLines(film.Lines, 3))}}) {
        SCOPED_TRACE(c.Name);
        const ExactScores exact = ScoreEveryLag(film.Heard, c.Cues);
        const OverlapCorrelator correlator(film.Heard, c.Cues.Size());
        // ScoreLags works from the coarse block overlaps plus the exact reference counts, and must
        // still land on the exhaustive lags and scores.
        const SpanScores scores = ScoreLags(correlator.Correlate(c.Cues), ReferenceCounts(film.Heard), c.Cues);
        EXPECT_EQ(scores.PeakLag, exact.PeakLag);
        EXPECT_DOUBLE_EQ(scores.Peak, exact.Peak);
        EXPECT_EQ(scores.TopFirstLag, exact.TopFirstLag);
        EXPECT_EQ(scores.TopLastLag, exact.TopLastLag);
        EXPECT_EQ(scores.FlankFirstLag, exact.FlankFirstLag);
        EXPECT_EQ(scores.FlankLastLag, exact.FlankLastLag);
        EXPECT_DOUBLE_EQ(scores.NextBest, exact.NextBest);
        // Only the spread is held to 3 % of the exact one rather than matched.
        EXPECT_NEAR(scores.Spread, exact.Spread, 0.03 * exact.Spread);
    }
}

}  // namespace
}  // namespace cuesmith
