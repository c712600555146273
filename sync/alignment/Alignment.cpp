#include "sync/alignment/Alignment.h"

#include "sync/alignment/AlignmentThresholds.h"
#include "sync/alignment/CueSeries.h"
#include "sync/alignment/OverlapCorrelator.h"
#include "sync/alignment/ReferenceCounts.h"
#include "sync/alignment/SpanScores.h"
#include "sync/SyncErrors.h"
#include "sync/UsableCores.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>

namespace cuesmith {

namespace {

// The ratios are aligned side by side on up to this many threads, each with a correlation's buffer
// (17 MiB for twelve hours): alignment then takes a quarter of its time on one.
constexpr unsigned MostAlignmentThreads = 4;

// Where in the top of the peak the cues belong (ReferenceActivity).
StepOffset PlaceInTop(const SpanScores& scores, ReferenceActivity kind)
{
    if (kind == ReferenceActivity::Cues) return {scores.PeakLag * StepOffset::QuartersPerStep};
    // Each flank, straight from where it leaves the top to where it is twice as far down, met with
    // the peak's level: the edges of the plateau that the cues' leads and lingers make, without the
    // share of the top that the flanks' slope adds on each side.
    const std::int64_t first = 2 * scores.TopFirstLag - scores.FlankFirstLag;
    const std::int64_t last = 2 * scores.TopLastLag - scores.FlankLastLag;
    // The cues belong three quarters of the way across the plateau that their leads and lingers
    // make, and in the middle of one no wider than the detector's blur of the speech's ends, which
    // is as wide on either side; between the two, the share beyond the middle grows steadily.
    const std::int64_t plateau = std::max<std::int64_t>(0, last - first);
    const std::int64_t beyondMiddleTimesFour = std::clamp<std::int64_t>(2 * (plateau - BlurredPlateauSteps), 0, plateau);
    return {2 * (first + last) + beyondMiddleTimesFour};
}

RatioMatch BestOffset(const OverlapCorrelator& correlator, const ReferenceCounts& reference, ReferenceActivity kind,
                      const ActivitySeries& cues, PositiveFraction ratio)
{
    const SpanScores scores = ScoreLags(correlator.Correlate(cues), reference, cues);
    const double confidence = scores.Spread > 0 ? (scores.Peak - scores.NextBest) / scores.Spread : 0;
    return {ratio, PlaceInTop(scores, kind), scores.Peak, scores.NextBest, scores.Spread, confidence};
}

std::size_t Choose(const std::vector<RatioMatch>& matches)
{
    const auto best = std::max_element(matches.begin(), matches.end(),
                                       [](const RatioMatch& a, const RatioMatch& b) { return a.Score < b.Score; });
    const auto preferred = std::find_if(matches.begin(), matches.end(), [&](const RatioMatch& match) {
        return match.Score >= best->Score - PreferenceTolerance;
    });
    const auto one = std::find_if(matches.begin(), matches.end(), [](const RatioMatch& match) { return match.Ratio.IsOne(); });
    if (one != matches.end() && preferred->Score - one->Score <= StretchSignificance * one->Spread)
        return static_cast<std::size_t>(one - matches.begin());
    return static_cast<std::size_t>(preferred - matches.begin());
}

}  // namespace

Alignment AlignCues(const ActivitySeries& reference, ReferenceActivity kind, std::span<const Cue> cues,
                    PositiveFraction frameRate, std::span<const PositiveFraction> ratios)
{
    if (ratios.empty()) throw ESyncError("no candidate ratio to align with");
    // Each ratio's series is made twice, to learn the longest first, rather than all kept at once:
    // making one costs far less than the memory of all.
    std::size_t longest = 0;
    for (const PositiveFraction& ratio : ratios) longest = std::max(longest, CueSeries(cues, frameRate, ratio).Size());

    Alignment alignment;
    alignment.Matches.resize(ratios.size());
    // Sized for the series, and freed before the caller goes on.
    const OverlapCorrelator correlator(reference, longest);
    const ReferenceCounts counts(reference);
    std::vector<std::exception_ptr> failures(ratios.size());
    std::atomic<std::size_t> next = 0;
    const auto alignRatios = [&] {
        for (std::size_t i; (i = next++) < ratios.size();) {
            try {
                const ActivitySeries series = CueSeries(cues, frameRate, ratios[i]);
                alignment.Matches[i] = BestOffset(correlator, counts, kind, series, ratios[i]);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers(std::min<std::size_t>(std::min(UsableCores(), MostAlignmentThreads), ratios.size()) - 1);
        for (std::jthread& helper : helpers) helper = std::jthread(alignRatios);
        alignRatios();
    }
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    alignment.Chosen = Choose(alignment.Matches);
    return alignment;
}

}  // namespace cuesmith
