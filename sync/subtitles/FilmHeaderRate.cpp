/*
 * Accepts a film's video rate as the rate a header line will carry, throwing EFilmError naming
 * both the rate and MaxHeaderRate when IsHeaderRate rejects it.
 */
#include "sync/subtitles/FilmHeaderRate.h"

#include "runtime/Translation.h"
#include "sync/SyncErrors.h"

#include <string>

namespace cuesmith {

FrameRate FilmHeaderRate(const PositiveFraction& videoRate)
{
    if (!IsHeaderRate(videoRate)) {
        throw EFilmError(Format(_("has a video frame rate of %1$s frames a second, more than a frame-rate header line holds (%2$s)"),
                                {videoRate.ShortText(), std::to_string(MaxHeaderRate)}));
    }
    return videoRate;
}

}  // namespace cuesmith
