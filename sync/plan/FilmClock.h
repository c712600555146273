#pragma once

#include "conversion/retiming/FrameRate.h"

#include <optional>
#include <string>

namespace cuesmith {

// The rate at which a reference that counts frames without saying how many a second (a MicroDVD
// file with neither a header line nor --fps) is put on the alignment's grid. Any rate would do, as
// the input then counts frames of the same film and is aligned on the same one.
inline constexpr FrameRate FramesOnlyRate{25, 1};

// What a reference says of its frames.
struct ReferenceClock {
    // The rate of its frames: a film's video rate, a MicroDVD reference's header rate or --fps.
    std::optional<FrameRate> Rate;
    // A MicroDVD reference without a rate, whose frames were put on the grid at FramesOnlyRate.
    bool CountsFrames = false;
};

// The frames an input's cues are aligned in.
struct FilmClock {
    FrameRate Rate;
    // Frames of the reference at FramesOnlyRate: no rate is known, none is written or reported.
    bool FramesOnly = false;
};

// The clock of an input whose header line has headerRate (none: no header line): the reference's
// rate, else --fps, else the header's; the reference's own frames when neither it nor the input
// has a rate. Throws ESyncError, with the text that follows the input's name, when the input has
// a rate but a frame-counting reference has none ("has a frame-rate header line, but sub.sub has
// none: give --fps RATE"), or when no rate is to be had at all ("has no frame-rate header line
// such as {1}{1}25, nor has film.flac a frame rate: give --fps RATE").
FilmClock ClockFor(const ReferenceClock& reference, const std::string& referenceName, const std::optional<FrameRate>& fps,
                   const std::optional<FrameRate>& headerRate);

}  // namespace cuesmith
