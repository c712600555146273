/*
 * Turns a plan whose times are not yet frames into a Retiming for one file. Resolve uses the
 * plan's own Rate when it is given, else the header's rate. It refuses when some time needs a rate
 * and there is none. The mapping follows the kind held in how_: a FrameMapping is copied, a time
 * offset becomes a frame offset, and sync points are turned into frames and passed to
 * FrameMapping::Sync. A From/Until range is converted at the same rate and checked for order.
 */
#include "conversion/retiming/RetimePlan.h"

#include "conversion/numbers/IntegerText.h"
#include "runtime/Translation.h"

namespace cuesmith {

ENoFrameRate::ENoFrameRate() : Exception(_("no frame rate to turn times into frames: the file has no header line such as {1}{1}25")) {}

bool RetimePlan::NeedsRate() const
{
    const auto isTime = [](const std::optional<FrameOrTime>& when) { return when && when->IsTime(); };
    // Only time values need a rate; From, Until and sync points given in frames do not.
    if (isTime(From) || isTime(Until) || std::holds_alternative<TimeValue>(how_)) return true;
    if (const auto* points = std::get_if<SyncPoints>(&how_)) {
        return points->A.IsTime() || points->B.IsTime() || points->C.IsTime() || points->D.IsTime();
    }
    return false;
}

Retiming RetimePlan::Resolve(const FrameRate* headerRate) const
{
    // A given Rate wins even over a header line that has one.
    const FrameRate* rate = Rate ? &*Rate : headerRate;
    // After this a null rate reaches Frames only when NeedsRate is false. A TimeValue offset
    // always makes NeedsRate true, so *rate below is not null.
    if (rate == nullptr && NeedsRate()) throw ENoFrameRate();
    const auto frames = [rate](const FrameOrTime& when) { return when.Frames(rate); };

    std::optional<FrameMapping> mapping;
    if (const auto* fixed = std::get_if<FrameMapping>(&how_)) {
        mapping = *fixed;
    } else if (const auto* offset = std::get_if<TimeValue>(&how_)) {
        mapping = FrameMapping::Offset(FramesAt(*offset, *rate));
    } else {
        const auto& points = std::get<SyncPoints>(how_);
        // A and C are converted first so that a can name the frame in the message. Sync gives
        // nothing when both points fall on one frame.
        const std::int64_t a = frames(points.A);
        const std::int64_t c = frames(points.C);
        mapping = FrameMapping::Sync(a, frames(points.B), c, frames(points.D));
        if (!mapping) throw Exception(Format(_("the two sync points are both at frame %s"), {IntToStr(a)}));
    }

    Retiming retiming{*mapping, std::nullopt, HeaderRateText};
    if (From || Until) {
        // A missing side keeps INT64_MIN or INT64_MAX, so From alone covers every frame from there
        // on.
        FrameRange range;
        if (From) range.From = frames(*From);
        if (Until) range.Until = frames(*Until);
        // Equal ends are allowed: a range of one frame.
        if (range.From > range.Until) {
            throw Exception(Format(_("the range starts at frame %s, after its end at frame %s"),
                                   {IntToStr(range.From), IntToStr(range.Until)}));
        }
        retiming.Range = range;
    }
    return retiming;
}

}  // namespace cuesmith
