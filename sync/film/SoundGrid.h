#pragma once

#include <cstdint>
#include <optional>

namespace cuesmith {

// Where a sound track's decoded samples fall on the film's timeline when one pass decodes it: from
// its first frame on, each sample after the last. A decoder that starts after a seek places its
// first frame on this grid, so that its resampled sound is that of one pass sample for sample,
// where timestamps alone (a millisecond in Matroska) would shift it.
struct SoundGrid {
    double FirstFrameSeconds = 0;
    int FirstFrameSamples = 0;
    // The samples of every later frame; 0 when they vary.
    int FrameSamples = 0;
    int Rate = 0;
    // Where one pass places the first frame, in speech samples from the film's start.
    std::int64_t FirstPosition = 0;
};

// A frame's place on the grid: its first Skip samples left out (as many as it holds, or more, to
// leave it out whole), the next one lands on speech sample Position.
struct GridPlace {
    int Skip = 0;
    std::int64_t Position = 0;
};

// The place of a frame of rate samples a second at frameSeconds on the sound's clock; none when its
// rate is another or its time does not fall on the grid.
std::optional<GridPlace> PlaceOnGrid(const SoundGrid& grid, double frameSeconds, int rate);

}  // namespace cuesmith
