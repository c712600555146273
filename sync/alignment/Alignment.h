#pragma once

#include "conversion/numbers/PositiveFraction.h"
#include "conversion/rewrite/Cue.h"
#include "sync/ActivitySeries.h"
#include "sync/Spans.h"
#include "sync/StepOffset.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cuesmith {

// The best offset for one candidate ratio. The score is the phi (Pearson) coefficient of the cues
// against the reference over the cues' span (SpanScores.h): 1 when the cues cover exactly the
// speech under them, about 0 for unrelated series, the same scale for every ratio and film.
struct RatioMatch {
    PositiveFraction Ratio;
    // Where the cues, mapped by Ratio, are shown best: a whole number of steps, or a quarter of one
    // where the peak shows it.
    StepOffset Offset;
    double Score = 0;
    // The best score of this ratio at an offset more than PeakWidthSeconds from Offset.
    double NextBestScore = 0;
    // The standard deviation of the scores at the offsets more than PeakWidthSeconds from
    // Offset: how far chance moves a score on this film and these cues.
    double Spread = 0;
    // How far the best score stands above the next best, in Spreads: about 0 to 1.5 for cues that
    // do not follow the reference, whatever the film's length, the share of the film the cues cover
    // or the ratio; 0 when the scores do not spread.
    double Confidence = 0;

    double OffsetSeconds() const { return Offset.Seconds(); }
};

struct Alignment {
    // One for each candidate ratio, in the caller's order.
    std::vector<RatioMatch> Matches;
    // The index in Matches of the chosen ratio.
    std::size_t Chosen = 0;

    const RatioMatch& Best() const { return Matches[Chosen]; }
};

// What a reference's series holds, which decides where in the top of a ratio's peak the cues belong:
//   Speech  a film's speech, which sits early in its subtitles: they appear as it starts, or a
//           little before, and stay after it ends. Their scores stay near the peak from the offset
//           that puts the subtitles' ends on the speech's (earliest) to the one that puts their
//           starts on its starts (latest): a plateau, which the peak's flanks show (SpanScores).
//           The cues belong three quarters of the way across it, or in its middle when it is no
//           wider than the detector's blur (BlurredPlateauSteps): cues that are the speech's own
//           spans.
//   Cues    subtitles in sync, which match the cues themselves: the peak's own offset.
enum class ReferenceActivity { Speech, Cues };

// Finds, for every candidate ratio r, the offset at which the cues best follow the reference: the
// film's speech, or the cues of a subtitle reference. Cue frame f is mapped to r * f + b frames of
// the film's frameRate, that is shown at r * f / frameRate + offset seconds; the caller turns the
// offset into b = offset * frameRate frames.
// The ratios come in the caller's order of preference: of those scoring within PreferenceTolerance
// of the best, the first is chosen; then a ratio other than 1 gives way to ratio 1, when that is a
// candidate, unless it beats it by more than StretchSignificance of ratio 1's Spreads. Throws
// ESyncError for no candidate ratio, and what CueSeries throws. The ratios are aligned on a few
// threads; one alignment at a time: FFTW's planner must not run on two threads at once.
Alignment AlignCues(const ActivitySeries& reference, ReferenceActivity kind, std::span<const Cue> cues,
                    PositiveFraction frameRate, std::span<const PositiveFraction> ratios);

}  // namespace cuesmith
