/*
 * Turns cues given in frames, or spans given in seconds, into a series of 10 ms steps, rounding
 * each end to the nearest step and refusing any end beyond MaximumSeriesHours before a series that
 * large is allocated.
 */
#include "sync/alignment/CueSeries.h"

#include "conversion/numbers/WideIntegers.h"
#include "runtime/Exceptions.h"
#include "runtime/Translation.h"
#include "sync/SyncErrors.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace cuesmith {

namespace {

// 24 hours times 3600 times 100 gives 8,640,000 steps, about 8 MiB at a byte a step.
constexpr std::int64_t MaximumSteps = std::int64_t{MaximumSeriesHours} * 3600 * StepsPerSecond;

void TurnOn(ActivitySeries& series, std::int64_t first, std::int64_t last)
{
    if (last > MaximumSteps)
        throw ESyncError(Format(NGettext("a cue ends after %s hour", "a cue ends after %s hours", MaximumSeriesHours),
                                {std::to_string(MaximumSeriesHours)}));
    // A cue whose ends round to the same step, or that ends before it starts, adds nothing.
    if (last > first) series.TurnOn(static_cast<std::size_t>(first), static_cast<std::size_t>(last));
}

}  // namespace

ActivitySeries CueSeries(std::span<const Cue> cues, PositiveFraction frameRate, PositiveFraction ratio)
{
    // step = f * ratio / frameRate * StepsPerSecond, exactly, rounded half up.
    const std::optional<PositiveFraction> secondsPerFrame = ratio.Over(frameRate);
    const std::optional<PositiveFraction> stepsPerFrame =
        secondsPerFrame ? secondsPerFrame->Times({StepsPerSecond, 1}) : std::nullopt;
    if (!stepsPerFrame) throw EIntOverflow();
    const UInt128 numerator = stepsPerFrame->Numerator();
    const UInt128 denominator = stepsPerFrame->Denominator();
    const auto step = [&](std::int64_t frame) {
        // Frames before the film's start clamp to step 0, so a cue straddling frame 0 is cut
        // there.
        if (frame <= 0) return std::int64_t{0};
        const UInt128 scaled = static_cast<UInt128>(frame) * numerator;
        if (scaled > INT64_MAX) throw EIntOverflow();
        const UInt128 remainder = scaled % denominator;
        // Rounds half up: ratio 1 at 24 fps gives 25/6 steps a frame, so frame 3 gives 75/6, which
        // is 12 remainder 3, and 3 >= 6 - 3 rounds it to 13.
        return static_cast<std::int64_t>(scaled / denominator + (remainder >= denominator - remainder ? 1 : 0));
    };

    ActivitySeries series;
    for (const Cue& cue : cues) TurnOn(series, step(cue.Start), step(cue.End));
    return series;
}

ActivitySeries TimeSeries(std::span<const TimeSpan> spans)
{
    ActivitySeries series;
    const auto step = [](double seconds) {
        const double steps = std::round(seconds * StepsPerSecond);
        // Checked before the conversion, which a huge or undefined time would overflow.
        if (!(steps <= static_cast<double>(MaximumSteps))) return MaximumSteps + 1;
        return steps <= 0 ? std::int64_t{0} : static_cast<std::int64_t>(steps);
    };
    for (const TimeSpan& span : spans) TurnOn(series, step(span.Start), step(span.End));
    return series;
}

}  // namespace cuesmith
