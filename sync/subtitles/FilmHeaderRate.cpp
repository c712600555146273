#include "sync/subtitles/FilmHeaderRate.h"

#include "runtime/Translation.h"
#include "sync/SyncErrors.h"

#include <string>

namespace cuesmith {

FrameRate FilmHeaderRate(const Fraction& videoRate)
{
    const Fraction rate = videoRate.Reduced();
    const std::string text = rate.Denominator == 1 ? std::to_string(rate.Numerator)
                                                   : std::to_string(rate.Numerator) + "/" + std::to_string(rate.Denominator);
    if (rate.Numerator <= 0 || rate.Denominator <= 0) {
        throw EFilmError(Format(_("has a video frame rate of %s, not one above zero"), {text}));
    }
    const FrameRate frameRate{static_cast<std::uint64_t>(rate.Numerator), static_cast<std::uint64_t>(rate.Denominator)};
    if (!IsHeaderRate(frameRate)) {
        throw EFilmError(Format(_("has a video frame rate of %1$s frames a second, more than a frame-rate header line holds (%2$s)"),
                                {text, std::to_string(MaxHeaderRate)}));
    }
    return frameRate;
}

}  // namespace cuesmith
