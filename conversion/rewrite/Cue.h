#pragma once

#include <cstdint>

namespace cuesmith {

// When a subtitle line is shown: its first frame and its last.
struct Cue {
    std::int32_t Start = 0;
    std::int32_t End = 0;
};

}  // namespace cuesmith
