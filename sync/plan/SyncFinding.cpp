/*
 * Turns an alignment's finding into exact frame arithmetic: the offset in frames, the input's
 * implied rate and the re-timing plan. Each throws EIntOverflow where a fraction will not fit.
 */
#include "sync/plan/SyncFinding.h"

#include "conversion/numbers/DecimalText.h"
#include "conversion/retiming/FrameMapping.h"
#include "runtime/Exceptions.h"
#include "sync/ActivitySeries.h"

#include <optional>

namespace cuesmith {

FrameOffset OffsetFrames(const SyncFinding& finding)
{
    // A quarter step in frames is the rate over QuartersPerStep times StepsPerSecond: at 25 fps, a
    // quarter of a 10 ms step is 25/400 = 1/16 frame.
    const std::optional<PositiveFraction> quarter = finding.Clock.Rate.Over({StepOffset::QuartersPerStep * StepsPerSecond, 1});
    if (!quarter) throw EIntOverflow();
    return {finding.Offset.Quarters, *quarter};
}

FrameRate InputRate(const SyncFinding& finding)
{
    const std::optional<FrameRate> rate = finding.Clock.Rate.Over(finding.Ratio);
    if (!rate) throw EIntOverflow();
    return *rate;
}

RetimePlan PlanOf(const SyncFinding& finding)
{
    const std::optional<FrameMapping> mapping = FrameMapping::Affine(finding.Ratio, OffsetFrames(finding));
    if (!mapping) throw EIntOverflow();
    RetimePlan plan(*mapping);
    // The header is rewritten only when there is one, the clock knows a real rate, and that rate
    // differs from the header's.
    if (!finding.Clock.FramesOnly && finding.HeaderRate && *finding.HeaderRate != finding.Clock.Rate) {
        plan.HeaderRateText = FloatToStr(finding.Clock.Rate.Value(), '.');
    }
    return plan;
}

}  // namespace cuesmith
