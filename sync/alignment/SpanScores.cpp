#include "sync/alignment/SpanScores.h"

#include "sync/alignment/AlignmentThresholds.h"

#include <algorithm>
#include <cmath>

namespace cuesmith {

namespace {

constexpr auto PeakWidthSteps = static_cast<std::int64_t>(PeakWidthSeconds * StepsPerSecond);

// The steps from the first step on to the one after the last, in the series' own steps.
struct Span {
    std::int64_t First = 0;
    std::int64_t End = 0;
};

Span OnSpan(const ActivitySeries& series)
{
    const auto steps = series.Steps();
    const auto first = std::find(steps.begin(), steps.end(), std::uint8_t{1});
    if (first == steps.end()) return {};
    const auto last = std::find(steps.rbegin(), steps.rend(), std::uint8_t{1});
    return {first - steps.begin(), steps.rend() - last};
}

// Calls score(lag, phi) for every lag scored, in increasing order of lag.
template <typename Visit>
void VisitLags(const OverlapCorrelator& correlator, const ActivitySeries& reference, const ActivitySeries& cues,
               Visit&& visit)
{
    const Span span = OnSpan(cues);
    const std::int64_t length = span.End - span.First;
    const auto referenceSize = static_cast<std::int64_t>(reference.Size());
    if (length == 0 || referenceSize == 0) return;
    const std::int64_t leastInside = (std::min(length, referenceSize) + 1) / 2;
    // The span lies at [First + lag, End + lag) of the reference: inside by leastInside steps from
    // this lag to the last one.
    const std::int64_t firstLag = leastInside - span.End;
    const std::int64_t lastLag = referenceSize - leastInside - span.First;

    const auto onAt = [&](std::int64_t step) {
        return step >= 0 && step < referenceSize && reference.IsOn(static_cast<std::size_t>(step)) ? 1 : 0;
    };
    std::int64_t referenceOn = 0;
    for (std::int64_t step = span.First + firstLag; step < span.End + firstLag; ++step) referenceOn += onAt(step);
    const auto n = static_cast<double>(length);
    const auto cuesOn = static_cast<double>(cues.OnCount());
    const double cuesSpread = cuesOn * (n - cuesOn);
    for (std::int64_t lag = firstLag; lag <= lastLag; ++lag) {
        if (lag > firstLag) referenceOn += onAt(span.End + lag - 1) - onAt(span.First + lag - 1);
        const auto on = static_cast<double>(referenceOn);
        const double spread = std::sqrt(on * (n - on) * cuesSpread);
        const auto overlap = static_cast<double>(correlator.Overlap(lag));
        visit(lag, spread > 0 ? (n * overlap - on * cuesOn) / spread : 0.0);
    }
}

}  // namespace

SpanScores ScoreLags(const OverlapCorrelator& correlator, const ActivitySeries& reference, const ActivitySeries& cues)
{
    SpanScores scores;
    bool any = false;
    VisitLags(correlator, reference, cues, [&](std::int64_t lag, double score) {
        if (!any || score > scores.Peak) scores.Peak = score, scores.PeakLag = lag;
        any = true;
    });
    double count = 0, sum = 0, squares = 0;
    VisitLags(correlator, reference, cues, [&](std::int64_t lag, double score) {
        if (std::abs(lag - scores.PeakLag) <= PeakWidthSteps) return;
        scores.NextBest = count == 0 ? score : std::max(scores.NextBest, score);
        count += 1, sum += score, squares += score * score;
    });
    if (count > 0) {
        const double mean = sum / count;
        scores.Spread = std::sqrt(std::max(0.0, squares / count - mean * mean));
    }
    return scores;
}

}  // namespace cuesmith
