#pragma once

#include <cstdint>

namespace cuesmith {

// A subtitle cue in frames: shown from frame Start up to frame End.
struct FrameSpan {
    std::int64_t Start = 0;
    std::int64_t End = 0;
};

// A stretch of time in seconds from the start of the film: a SubRip cue, or a cue of a subtitle file
// whose frames the caller has turned into times.
struct TimeSpan {
    double Start = 0;
    double End = 0;
};

}  // namespace cuesmith
