#include "sync/plan/FilmClock.h"

#include "runtime/Translation.h"
#include "sync/SyncErrors.h"

namespace cuesmith {

FilmClock ClockFor(const ReferenceClock& reference, const std::string& referenceName, const std::optional<FrameRate>& fps,
                   const std::optional<FrameRate>& headerRate)
{
    if (reference.CountsFrames) {
        // Both count frames of the same film, or the input's rate would be taken for the reference's.
        if (headerRate) throw ESyncError(Format(_("has a frame-rate header line, but %s has none: give --fps RATE"), {referenceName}));
        return {FramesOnlyRate, true};
    }
    if (reference.Rate) return {*reference.Rate, false};
    if (fps) return {*fps, false};
    if (headerRate) return {*headerRate, false};
    throw ESyncError(Format(_("has no frame-rate header line such as {1}{1}25, nor has %s a frame rate: give --fps RATE"), {referenceName}));
}

}  // namespace cuesmith
