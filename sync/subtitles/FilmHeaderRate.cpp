#include "sync/subtitles/FilmHeaderRate.h"

#include "sync/SyncErrors.h"

#include <string>

namespace cuesmith {

FrameRate FilmHeaderRate(const Fraction& videoRate)
{
    const Fraction rate = videoRate.Reduced();
    const std::string text = rate.Denominator == 1 ? std::to_string(rate.Numerator)
                                                   : std::to_string(rate.Numerator) + "/" + std::to_string(rate.Denominator);
    if (rate.Numerator <= 0 || rate.Denominator <= 0) throw EFilmError("has a video frame rate of " + text + ", not one above zero");
    const FrameRate frameRate{static_cast<std::uint64_t>(rate.Numerator), static_cast<std::uint64_t>(rate.Denominator)};
    if (!IsHeaderRate(frameRate)) {
        throw EFilmError("has a video frame rate of " + text + " frames a second, more than a frame-rate header line holds (" +
                         std::to_string(MaxHeaderRate) + ")");
    }
    return frameRate;
}

}  // namespace cuesmith
