/*
 * Turns a sync program's finding into the re-timing plan for the output. OffsetFrames rounds the
 * finding's fractional offset to whole frames, and SyncRetimePlan maps frames by that offset and
 * the reduced ratio. It also adds a header-rate text when the header states a rate other than the
 * film's. Overflow at either step throws EIntOverflow.
 */
#include "ui/SyncRetimePlan.h"

#include "conversion/numbers/DecimalText.h"
#include "conversion/retiming/ExactQuotient.h"
#include "conversion/retiming/FrameMapping.h"
#include "runtime/Exceptions.h"

namespace cuesmith {

std::int64_t OffsetFrames(const SyncProgramFinding& finding)
{
    const std::int64_t numerator = finding.Offset.Numerator;
    // Rounds the magnitude in 128 bits and then puts the sign back, so rounding is symmetric about
    // zero and even INT64_MIN's magnitude fits. For example, -7/2 gives 3.5, then 4, then -4.
    const UInt128 magnitude = RoundedQuotient(numerator < 0 ? UInt128(0) - static_cast<UInt128>(numerator) : static_cast<UInt128>(numerator),
                                              static_cast<UInt128>(finding.Offset.Denominator));
    if (magnitude > INT64_MAX) throw EIntOverflow();
    return numerator < 0 ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

RetimePlan SyncRetimePlan(const SyncProgramFinding& finding)
{
    const std::int64_t frames = OffsetFrames(finding);
    const Fraction ratio = finding.Ratio.Reduced();
    // Frame 0 comes at frames and frame ratio.Denominator at ratio.Numerator later.
    const std::optional<FrameMapping> mapping = FrameMapping::Sync(0, frames, ratio.Denominator, frames + ratio.Numerator);
    // A mapping that cannot be built is reported as overflow.
    if (!mapping) throw EIntOverflow();
    RetimePlan plan(*mapping);
    if (finding.HeaderRate && *finding.HeaderRate != finding.FilmRate) plan.HeaderRateText = FloatToStr(finding.FilmRate.Value(), '.');
    return plan;
}

}  // namespace cuesmith
