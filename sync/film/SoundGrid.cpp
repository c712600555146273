#include "sync/film/SoundGrid.h"

#include "sync/film/SpeechSound.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace cuesmith {

std::optional<GridPlace> PlaceOnGrid(const SoundGrid& grid, double frameSeconds, int rate)
{
    if (rate != grid.Rate || rate <= 0) return std::nullopt;
    const double offset = (frameSeconds - grid.FirstFrameSeconds) * rate;
    auto sample = static_cast<std::int64_t>(std::llround(offset));
    if (grid.FrameSamples > 0) {
        // Frames of one size: the timestamp picks the frame, which lies where the frames before it end.
        const std::int64_t frames = std::llround((offset - grid.FirstFrameSamples) / grid.FrameSamples);
        sample = grid.FirstFrameSamples + frames * grid.FrameSamples;
        if (std::abs(offset - static_cast<double>(sample)) > grid.FrameSamples / 4.0) return std::nullopt;
    }
    // Samples before the first that one pass decodes (a codec's priming, which only the first read
    // from the start trims) are left out.
    std::int64_t skip = sample < 0 ? -sample : 0;
    sample += skip;
    // The resampler starts on a sample that falls on a speech sample, as one pass's does.
    const std::int64_t period = rate / std::gcd(rate, SpeechSampleRate);
    skip += (period - sample % period) % period;
    return GridPlace{static_cast<int>(std::min<std::int64_t>(skip, std::numeric_limits<int>::max())),
                     grid.FirstPosition + (sample + skip) * SpeechSampleRate / rate};
}

}  // namespace cuesmith
