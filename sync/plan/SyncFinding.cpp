#include "sync/plan/SyncFinding.h"

#include "conversion/numbers/DecimalText.h"
#include "conversion/retiming/ExactQuotient.h"
#include "runtime/Exceptions.h"
#include "sync/ActivitySeries.h"

#include <cstdint>
#include <optional>

namespace cuesmith {

FrameMapping::Rational OffsetFrames(const SyncFinding& finding)
{
    const std::int64_t quarters = finding.Offset.Quarters;
    if (quarters == 0) return {0, 1};
    const FrameRate& rate = finding.Clock.Rate;
    const UInt128 magnitude = quarters < 0 ? 0 - static_cast<UInt128>(quarters) : static_cast<UInt128>(quarters);
    const std::optional<PositiveFraction> frames = PositiveFraction::Of(
        magnitude * rate.Numerator(), UInt128{rate.Denominator()} * (StepOffset::QuartersPerStep * StepsPerSecond));
    if (!frames || frames->Numerator() > INT64_MAX || frames->Denominator() > INT64_MAX) throw EIntOverflow();
    const auto numerator = static_cast<std::int64_t>(frames->Numerator());
    return {quarters < 0 ? -numerator : numerator, static_cast<std::int64_t>(frames->Denominator())};
}

std::int64_t RoundedOffsetFrames(const SyncFinding& finding)
{
    const FrameMapping::Rational frames = OffsetFrames(finding);
    const bool negative = frames.Numerator < 0;
    const UInt128 magnitude = RoundedQuotient(static_cast<UInt128>(negative ? -Int128{frames.Numerator} : Int128{frames.Numerator}),
                                              static_cast<UInt128>(frames.Denominator));
    return negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

FrameRate InputRate(const SyncFinding& finding)
{
    const std::optional<FrameRate> rate = finding.Clock.Rate.Over(finding.Ratio);
    if (!rate) throw EIntOverflow();
    return *rate;
}

RetimePlan PlanOf(const SyncFinding& finding)
{
    const PositiveFraction& ratio = finding.Ratio;
    if (ratio.Numerator() > INT64_MAX || ratio.Denominator() > INT64_MAX) throw EIntOverflow();
    // Both denominators are above 0, so the map is there.
    const std::optional<FrameMapping> mapping = FrameMapping::Affine(
        {static_cast<std::int64_t>(ratio.Numerator()), static_cast<std::int64_t>(ratio.Denominator())}, OffsetFrames(finding));
    RetimePlan plan(*mapping);
    if (!finding.Clock.FramesOnly && finding.HeaderRate && *finding.HeaderRate != finding.Clock.Rate) {
        plan.HeaderRateText = FloatToStr(finding.Clock.Rate.Value(), '.');
    }
    return plan;
}

}  // namespace cuesmith
