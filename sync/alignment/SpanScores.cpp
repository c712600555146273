#include "sync/alignment/SpanScores.h"

#include "sync/alignment/AlignmentThresholds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace cuesmith {

namespace {

constexpr auto PeakWidthSteps = static_cast<std::int64_t>(PeakWidthSeconds * StepsPerSecond);
// The coarse grid's local maxima whose lags around are scored exactly: the coarse scores smooth
// the exact ones, so that the best exact lag may lie by another maximum than the best coarse one.
constexpr std::size_t RefinedMaxima = 16;
// How far either side of a coarse maximum's lag the exact scores are sought: the lags that its
// block overlap weighs, and as many again.
constexpr std::int64_t RefinedSteps = 2 * CoarseSteps;

// Rounds towards minus infinity, where the division of negative lags rounds towards 0.
std::int64_t FloorDivided(std::int64_t value, std::int64_t by)
{
    return value / by - (value % by < 0 ? 1 : 0);
}

// The phi coefficient of the cues' span against the reference at a lag, from that lag's overlap.
class LagScorer {
public:
    LagScorer(const ReferenceCounts& reference, const ActivitySeries& cues) : reference_(reference), runs_(OnRuns(cues))
    {
        const std::int64_t referenceSize = reference.Size();
        if (runs_.empty() || referenceSize == 0) return;
        first_ = runs_.front().First;
        end_ = runs_.back().End;
        const std::int64_t length = end_ - first_;
        const std::int64_t leastInside = (std::min(length, referenceSize) + 1) / 2;
        // The span lies at [first_ + lag, end_ + lag) of the reference: inside by leastInside steps
        // from this lag to the last one.
        FirstLag = leastInside - end_;
        LastLag = referenceSize - leastInside - first_;
        n_ = static_cast<double>(length);
        cuesOn_ = static_cast<double>(cues.OnCount());
        cuesSpread_ = cuesOn_ * (n_ - cuesOn_);
    }

    // The lags scored; none when FirstLag > LastLag.
    std::int64_t FirstLag = 0;
    std::int64_t LastLag = -1;

    double Score(std::int64_t lag, double overlap) const
    {
        const auto on = static_cast<double>(reference_.OnIn(first_ + lag, end_ + lag));
        const double spread = std::sqrt(on * (n_ - on) * cuesSpread_);
        return spread > 0 ? (n_ * overlap - on * cuesOn_) / spread : 0.0;
    }
    double ExactScore(std::int64_t lag) const
    {
        return Score(lag, static_cast<double>(reference_.Overlap(runs_, lag)));
    }

private:
    const ReferenceCounts& reference_;
    const std::vector<OnRun> runs_;
    std::int64_t first_ = 0;
    std::int64_t end_ = 0;
    double n_ = 0;
    double cuesOn_ = 0;
    double cuesSpread_ = 0;
};

// The scores of every lag CoarseSteps apart, at lags CoarseSteps * (FirstBlock + i), computed as
// they are read rather than kept: a series' worth of doubles for each thread aligning.
class CoarseGrid {
public:
    CoarseGrid(const BlockOverlaps& overlaps, const LagScorer& scorer) : overlaps_(overlaps), scorer_(scorer)
    {
        firstBlock_ = -FloorDivided(-scorer.FirstLag, CoarseSteps);
        const std::int64_t lastBlock = FloorDivided(scorer.LastLag, CoarseSteps);
        Count = static_cast<std::size_t>(std::max<std::int64_t>(0, lastBlock - firstBlock_ + 1));
    }

    std::size_t Count = 0;

    std::int64_t LagOf(std::size_t index) const { return CoarseSteps * (firstBlock_ + static_cast<std::int64_t>(index)); }
    double ScoreAt(std::size_t index) const
    {
        const std::int64_t block = firstBlock_ + static_cast<std::int64_t>(index);
        return scorer_.Score(CoarseSteps * block, static_cast<double>(overlaps_.At(block)) / CoarseSteps);
    }

private:
    const BlockOverlaps& overlaps_;
    const LagScorer& scorer_;
    std::int64_t firstBlock_ = 0;
};

// The indices of the best RefinedMaxima local maxima of the coarse scores among the lags that
// admit(lag) keeps (their neighbours outside count as lower), the best first.
template <typename Admit>
std::vector<std::size_t> BestMaxima(const CoarseGrid& coarse, Admit&& admit)
{
    constexpr double Outside = -std::numeric_limits<double>::infinity();
    const auto scoreAt = [&](std::size_t index) {
        return index < coarse.Count && admit(coarse.LagOf(index)) ? coarse.ScoreAt(index) : Outside;
    };
    struct Maximum {
        std::size_t Index;
        double Score;
    };
    std::vector<Maximum> maxima;
    double before = Outside, here = scoreAt(0);
    for (std::size_t i = 0; i < coarse.Count; ++i) {
        const double after = scoreAt(i + 1);
        if (here != Outside && here > before && here >= after) maxima.push_back({i, here});
        before = here, here = after;
    }
    const auto better = [](const Maximum& a, const Maximum& b) { return a.Score > b.Score || (a.Score == b.Score && a.Index < b.Index); };
    const std::size_t kept = std::min(maxima.size(), RefinedMaxima);
    std::partial_sort(maxima.begin(), maxima.begin() + static_cast<std::ptrdiff_t>(kept), maxima.end(), better);
    std::vector<std::size_t> best;
    for (std::size_t i = 0; i < kept; ++i) best.push_back(maxima[i].Index);
    return best;
}

// Calls visit(lag, exact score) for the lags within RefinedSteps of each maximum that admit(lag)
// keeps, and for every lag when the coarse grid holds none.
template <typename Admit, typename Visit>
void VisitAroundMaxima(const LagScorer& scorer, const CoarseGrid& coarse, Admit&& admit, Visit&& visit)
{
    if (coarse.Count == 0) {
        for (std::int64_t lag = scorer.FirstLag; lag <= scorer.LastLag; ++lag)
            if (admit(lag)) visit(lag, scorer.ExactScore(lag));
        return;
    }
    for (const std::size_t index : BestMaxima(coarse, admit)) {
        const std::int64_t at = coarse.LagOf(index);
        for (std::int64_t lag = std::max(scorer.FirstLag, at - RefinedSteps); lag <= std::min(scorer.LastLag, at + RefinedSteps); ++lag)
            if (admit(lag)) visit(lag, scorer.ExactScore(lag));
    }
}

}  // namespace

SpanScores ScoreLags(const BlockOverlaps& overlaps, const ReferenceCounts& reference, const ActivitySeries& cues)
{
    SpanScores scores;
    const LagScorer scorer(reference, cues);
    if (scorer.FirstLag > scorer.LastLag) return scores;
    const CoarseGrid coarse(overlaps, scorer);

    bool any = false;
    VisitAroundMaxima(scorer, coarse, [](std::int64_t) { return true; }, [&](std::int64_t lag, double score) {
        if (!any || score > scores.Peak || (score == scores.Peak && lag < scores.PeakLag)) scores.Peak = score, scores.PeakLag = lag;
        any = true;
    });

    const auto far = [&](std::int64_t lag) { return std::abs(lag - scores.PeakLag) > PeakWidthSteps; };
    bool anyFar = false;
    VisitAroundMaxima(scorer, coarse, far, [&](std::int64_t, double score) {
        scores.NextBest = anyFar ? std::max(scores.NextBest, score) : score;
        anyFar = true;
    });
    double count = 0, sum = 0, squares = 0;
    for (std::size_t i = 0; i < coarse.Count; ++i) {
        if (!far(coarse.LagOf(i))) continue;
        const double score = coarse.ScoreAt(i);
        count += 1, sum += score, squares += score * score;
    }

    std::vector<double> near(static_cast<std::size_t>(2 * PeakWidthSteps + 1), -2.0);
    for (std::int64_t lag = std::max(scorer.FirstLag, scores.PeakLag - PeakWidthSteps);
         lag <= std::min(scorer.LastLag, scores.PeakLag + PeakWidthSteps); ++lag)
        near[static_cast<std::size_t>(lag - scores.PeakLag + PeakWidthSteps)] = scorer.ExactScore(lag);
    // The lags either side of the peak's whose scores stay within share of the peak's.
    const auto within = [&](double share, std::int64_t& firstLag, std::int64_t& lastLag) {
        const double level = scores.Peak - share * std::abs(scores.Peak);
        std::int64_t first = PeakWidthSteps, last = PeakWidthSteps;
        while (first > 0 && near[static_cast<std::size_t>(first - 1)] >= level) --first;
        while (last < 2 * PeakWidthSteps && near[static_cast<std::size_t>(last + 1)] >= level) ++last;
        firstLag = scores.PeakLag + first - PeakWidthSteps;
        lastLag = scores.PeakLag + last - PeakWidthSteps;
    };
    within(PeakTopShare, scores.TopFirstLag, scores.TopLastLag);
    within(2 * PeakTopShare, scores.FlankFirstLag, scores.FlankLastLag);
    if (count > 0) {
        const double mean = sum / count;
        scores.Spread = std::sqrt(std::max(0.0, squares / count - mean * mean));
    }
    return scores;
}

}  // namespace cuesmith
