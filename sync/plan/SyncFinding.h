#pragma once

#include "conversion/retiming/FrameOffset.h"
#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/RetimePlan.h"
#include "sync/plan/FilmClock.h"
#include "sync/StepOffset.h"

#include <optional>

namespace cuesmith {

// What an alignment found for one input, and what it was found on.
struct SyncFinding {
    // Input frames to film frames.
    PositiveFraction Ratio;
    // Where the mapped cues belong.
    StepOffset Offset;
    double Score = 0;
    double NextBestScore = 0;
    // How far Score stands above NextBestScore, in standard deviations of the scores elsewhere.
    double Confidence = 0;
    FilmClock Clock;
    // The rate of the input's header line; none when it has none.
    std::optional<FrameRate> HeaderRate;
};

// The offset in frames of the film's clock, exactly: Offset's quarters of a step, each a quarter
// of StepsPerSecond of the rate. Throws EIntOverflow when that unit needs more than 64 bits on
// either side.
FrameOffset OffsetFrames(const SyncFinding& finding);

// The rate that the input was timed for, as the ratio shows it: the film's rate over the ratio.
// Throws EIntOverflow when that needs more than 64 bits on either side.
FrameRate InputRate(const SyncFinding& finding);

// The re-timing the finding calls for: every frame f becomes Ratio * f + OffsetFrames, rounded
// half to even once; a header line whose rate is not the film's takes the film's rate (written
// with "."), and one of a frames-only clock is left as it is. Throws as OffsetFrames, and
// EIntOverflow for a ratio or an offset's unit with a denominator beyond 2^63.
RetimePlan PlanOf(const SyncFinding& finding);

}  // namespace cuesmith
