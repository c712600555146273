#include "sync/alignment/CueSeries.h"

#include "runtime/Translation.h"
#include "sync/SyncErrors.h"

#include <cmath>

namespace cuesmith {

namespace {

constexpr std::int64_t MaximumSteps = std::int64_t{MaximumSeriesHours} * 3600 * StepsPerSecond;

std::int64_t Multiplied(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw EIntOverflow();
    return product;
}

Fraction Reduced(Fraction value, const char* what)
{
    if (value.Numerator <= 0 || value.Denominator <= 0)
        throw ESyncError(std::string(what) + " " + std::to_string(value.Numerator) + "/" +
                         std::to_string(value.Denominator) + " is not above zero");
    return value.Reduced();
}

void TurnOn(ActivitySeries& series, std::int64_t first, std::int64_t last)
{
    if (last > MaximumSteps)
        throw ESyncError(Format(NGettext("a cue ends after %s hour", "a cue ends after %s hours", MaximumSeriesHours),
                                {std::to_string(MaximumSeriesHours)}));
    if (last > first) series.TurnOn(static_cast<std::size_t>(first), static_cast<std::size_t>(last));
}

}  // namespace

ActivitySeries CueSeries(std::span<const Cue> cues, Fraction frameRate, Fraction ratio)
{
    const Fraction rate = Reduced(frameRate, "the frame rate");
    const Fraction by = Reduced(ratio, "the ratio");
    // step = f * by * StepsPerSecond / rate, exactly, rounded half up.
    const std::int64_t numerator = Multiplied(Multiplied(by.Numerator, rate.Denominator), StepsPerSecond);
    const std::int64_t denominator = Multiplied(by.Denominator, rate.Numerator);
    const auto step = [&](std::int64_t frame) {
        if (frame <= 0) return std::int64_t{0};
        const std::int64_t scaled = Multiplied(frame, numerator);
        const std::int64_t remainder = scaled % denominator;
        return scaled / denominator + (remainder >= denominator - remainder ? 1 : 0);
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
