#pragma once

#include "sync/ActivitySeries.h"
#include "sync/alignment/OverlapCorrelator.h"

#include <cstdint>

namespace cuesmith {

// How well cues follow a reference at each lag, over the span that the cues cover: the phi
// (Pearson) coefficient of the cue series' steps from its first cue's start to its last cue's end
// against the reference's steps under them (off past the reference's ends), so that the reference
// outside the cues' span, a film's other half for subtitles of one half, does not dilute the score.
// 1 when the cues cover exactly the speech under them, about 0 for unrelated series; 0 where it is
// undefined (either side all on or all off).
struct SpanScores {
    // The lag of the best score and the score.
    std::int64_t PeakLag = 0;
    double Peak = 0;
    // The best score at a lag more than PeakWidthSeconds from the peak's.
    double NextBest = 0;
    // The standard deviation of the scores at lags more than PeakWidthSeconds from the peak's: how
    // far chance moves a score.
    double Spread = 0;
};

// Scores the lags at which at least half of the cues' span (or of the reference, when that is
// shorter) lies on the reference, from the overlaps that correlator holds for cues.
SpanScores ScoreLags(const OverlapCorrelator& correlator, const ActivitySeries& reference, const ActivitySeries& cues);

}  // namespace cuesmith
