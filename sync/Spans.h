#pragma once

namespace cuesmith {

// A stretch of time in seconds from the start of the film: a SubRip cue, or a cue of a subtitle file
// whose frames the caller has turned into times.
struct TimeSpan {
    double Start = 0;
    double End = 0;
};

}  // namespace cuesmith
