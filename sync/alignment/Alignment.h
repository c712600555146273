#pragma once

#include "sync/ActivitySeries.h"
#include "sync/Fraction.h"
#include "sync/Spans.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cuesmith {

// The best offset for one candidate ratio. The score is the phi (Pearson) coefficient of the two
// series at an offset: 1 when the cues cover exactly the speech, about 0 for unrelated series, the
// same scale for every ratio and film. Cues moved off the reference's span count as misses.
struct RatioMatch {
    Fraction Ratio;
    // The cues, mapped by Ratio, are shown best this many 10 ms steps later (earlier when negative),
    // exactly: a whole number of steps, or a fraction of one where the peak shows it.
    Fraction OffsetSteps;
    double Score = 0;
    // The best score of this ratio at an offset more than PeakWidthSeconds from OffsetSteps.
    double NextBestScore = 0;

    double OffsetSeconds() const { return OffsetSteps.Value() / StepsPerSecond; }
};

struct Alignment {
    // One for each candidate ratio, in the caller's order.
    std::vector<RatioMatch> Matches;
    // The index in Matches of the chosen ratio.
    std::size_t Chosen = 0;

    const RatioMatch& Best() const { return Matches[Chosen]; }
};

// Finds, for every candidate ratio r, the offset at which the cues best follow the reference: the
// film's speech, or the cues of a subtitle reference. Cue frame f is mapped to r * f + b frames of
// the film's frameRate, that is shown at r * f / frameRate + offset seconds; the caller turns the
// offset into b = offset * frameRate frames.
// The ratios come in the caller's order of preference: of those scoring within PreferenceTolerance
// of the best, the first is chosen; then a ratio other than 1 gives way to ratio 1, when that is a
// candidate, unless it beats it by StretchMargin. Throws ESyncError for no candidate ratio, and what
// CueSeries throws. One alignment at a time: FFTW's planner must not run on two threads at once.
Alignment AlignCues(const ActivitySeries& reference, std::span<const FrameSpan> cues, Fraction frameRate,
                    std::span<const Fraction> ratios);

}  // namespace cuesmith
