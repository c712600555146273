#include "sync/alignment/Alignment.h"

#include "sync/alignment/AlignmentThresholds.h"
#include "sync/alignment/CueSeries.h"
#include "sync/alignment/OverlapCorrelator.h"
#include "sync/SyncErrors.h"

#include <algorithm>
#include <cmath>

namespace cuesmith {

namespace {

constexpr auto PeakWidthSteps = static_cast<std::int64_t>(PeakWidthSeconds * StepsPerSecond);

// The phi coefficient of two on/off series of the same length from the count of steps on in both
// and in each; 0 where it is undefined, when either series is all on or all off.
class PhiScore {
public:
    PhiScore(std::size_t length, std::size_t onInReference, std::size_t onInCues)
        : length_(static_cast<double>(length)),
          product_(static_cast<double>(onInReference) * static_cast<double>(onInCues))
    {
        const double reference = static_cast<double>(onInReference);
        const double cues = static_cast<double>(onInCues);
        spread_ = std::sqrt(reference * (length_ - reference) * cues * (length_ - cues));
    }

    double operator()(std::int64_t overlap) const
    {
        if (!(spread_ > 0)) return 0;
        return (length_ * static_cast<double>(overlap) - product_) / spread_;
    }

private:
    double length_;
    double product_;
    double spread_ = 0;
};

RatioMatch BestOffset(const OverlapCorrelator& correlator, const ActivitySeries& reference,
                      const ActivitySeries& cues, Fraction ratio)
{
    const auto firstLag = -static_cast<std::int64_t>(cues.Size()) + 1;
    const auto lastLag = static_cast<std::int64_t>(reference.Size()) - 1;
    // The score grows with the overlap, so the peak is where the overlap is largest.
    std::int64_t peakLag = 0, peak = -1;
    for (std::int64_t lag = firstLag; lag <= lastLag; ++lag)
        if (const auto overlap = correlator.Overlap(lag); overlap > peak) peak = overlap, peakLag = lag;
    std::int64_t nextBest = 0;
    for (std::int64_t lag = firstLag; lag <= lastLag; ++lag)
        if (std::abs(lag - peakLag) > PeakWidthSteps) nextBest = std::max(nextBest, correlator.Overlap(lag));

    const PhiScore score(reference.Size(), reference.OnCount(), cues.OnCount());
    return {ratio, Fraction{peakLag, 1}, score(std::max<std::int64_t>(peak, 0)), score(nextBest)};
}

std::size_t Choose(const std::vector<RatioMatch>& matches)
{
    const auto best = std::max_element(matches.begin(), matches.end(),
                                       [](const RatioMatch& a, const RatioMatch& b) { return a.Score < b.Score; });
    const auto preferred = std::find_if(matches.begin(), matches.end(), [&](const RatioMatch& match) {
        return match.Score >= best->Score - PreferenceTolerance;
    });
    const auto one = std::find_if(matches.begin(), matches.end(), [](const RatioMatch& match) { return match.Ratio.IsOne(); });
    if (one != matches.end() && preferred->Score - one->Score < StretchMargin) return static_cast<std::size_t>(one - matches.begin());
    return static_cast<std::size_t>(preferred - matches.begin());
}

}  // namespace

Alignment AlignCues(const ActivitySeries& reference, std::span<const FrameSpan> cues, Fraction frameRate,
                    std::span<const Fraction> ratios)
{
    if (ratios.empty()) throw ESyncError("no candidate ratio to align with");
    // Each ratio's series is made twice, to learn the longest first, rather than all kept at once:
    // making one costs far less than the memory of all.
    std::size_t longest = 0;
    for (const Fraction& ratio : ratios) longest = std::max(longest, CueSeries(cues, frameRate, ratio).Size());

    Alignment alignment;
    // Sized for the series, and freed before the caller goes on.
    OverlapCorrelator correlator(reference, longest);
    for (const Fraction& ratio : ratios) {
        const ActivitySeries series = CueSeries(cues, frameRate, ratio);
        correlator.Correlate(series);
        alignment.Matches.push_back(BestOffset(correlator, reference, series, ratio));
    }
    alignment.Chosen = Choose(alignment.Matches);
    return alignment;
}

}  // namespace cuesmith
