#include "sync/plan/SyncFinding.h"

#include "conversion/numbers/DecimalText.h"
#include "conversion/retiming/ExactQuotient.h"
#include "runtime/Exceptions.h"
#include "sync/ActivitySeries.h"
#include "sync/SyncErrors.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace cuesmith {

namespace {

UInt128 Magnitude(Int128 value)
{
    return static_cast<UInt128>(value < 0 ? -value : value);
}

UInt128 CommonDivisor(UInt128 a, UInt128 b)
{
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

}  // namespace

FrameMapping::Rational OffsetFrames(const SyncFinding& finding)
{
    const Fraction& steps = finding.OffsetSteps;
    const FrameRate& rate = finding.Clock.Rate;
    if (steps.Denominator == 0) throw ESyncError("an offset with a denominator of 0");
    const bool negative = (steps.Numerator < 0) != (steps.Denominator < 0);
    // steps / StepsPerSecond in lowest terms, then times the rate, cancelled across: lowest terms
    // again, each side beyond 64 bits only when the offset is.
    UInt128 numerator = Magnitude(steps.Numerator);
    UInt128 denominator = Magnitude(steps.Denominator) * StepsPerSecond;
    const UInt128 common = CommonDivisor(numerator, denominator);
    numerator /= common;
    denominator /= common;
    const UInt128 numeratorCommon = CommonDivisor(numerator, rate.Denominator());
    const UInt128 denominatorCommon = CommonDivisor(denominator, rate.Numerator());
    numerator /= numeratorCommon;
    denominator /= denominatorCommon;
    const UInt128 rateNumerator = rate.Numerator() / denominatorCommon;
    const UInt128 rateDenominator = rate.Denominator() / numeratorCommon;
    if (numerator > INT64_MAX || denominator > INT64_MAX || (numerator != 0 && rateNumerator > INT64_MAX / numerator) ||
        rateDenominator > INT64_MAX / denominator) {
        throw EIntOverflow();
    }
    const auto signedNumerator = static_cast<std::int64_t>(numerator * rateNumerator);
    const auto signedDenominator = static_cast<std::int64_t>(denominator * rateDenominator);
    return {negative ? -signedNumerator : signedNumerator, signedDenominator};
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
