#pragma once

#include "sync/ActivitySeries.h"
#include "sync/alignment/OverlapCorrelator.h"
#include "sync/alignment/ReferenceCounts.h"

#include <cstdint>

namespace cuesmith {

// How well cues follow a reference at each lag, over the span that the cues cover: the phi
// (Pearson) coefficient of the cue series' steps from its first cue's start to its last cue's end
// against the reference's steps under them (off past the reference's ends), so that the reference
// outside the cues' span, a film's other half for subtitles of one half, does not dilute the score.
// 1 when the cues cover exactly the speech under them, about 0 for unrelated series; 0 where it is
// undefined (either side all on or all off). Every lag is scored first on the coarse grid of
// BlockOverlaps, its overlap the block overlap / CoarseSteps; the lags within 2 CoarseSteps
// of the best local maxima there, and those of the peak's width around the best, are then scored
// exactly.
struct SpanScores {
    // The lag of the best score and the score, exactly (of the lags counted exactly; the earliest of
    // equal ones).
    std::int64_t PeakLag = 0;
    double Peak = 0;
    // The first and the last lag of the peak's top around PeakLag: the lags on either side whose
    // scores stay within PeakTopShare of Peak, from the exact scores.
    std::int64_t TopFirstLag = 0;
    std::int64_t TopLastLag = 0;
    // The same within twice PeakTopShare: with the top's, how steeply each flank falls.
    std::int64_t FlankFirstLag = 0;
    std::int64_t FlankLastLag = 0;
    // The best exact score at a lag more than PeakWidthSeconds from the peak's.
    double NextBest = 0;
    // The standard deviation of the coarse grid's scores at lags more than PeakWidthSeconds from the
    // peak's: how far chance moves a score. Against that of every lag's exact score, on the
    // realistic test films (103 inputs), every outcome stayed the same and every confidence within
    // 0.5 %.
    double Spread = 0;
};

// Scores the lags at which at least half of the cues' span (or of the reference, when that is
// shorter) lies on the reference, from the cues' block overlaps with it and its exact counts.
SpanScores ScoreLags(const BlockOverlaps& overlaps, const ReferenceCounts& reference, const ActivitySeries& cues);

}  // namespace cuesmith
