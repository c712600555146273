#pragma once

#include <cstdint>
#include <optional>

namespace cuesmith {

// How a film's sound is cut for decoding on several threads: segments of one length from the
// film's start, a whole number of seconds (so of 10 ms steps) each, as many as the sound needs.
struct SegmentPlan {
    std::int64_t SegmentSamples = 0;

    // Where segment number index starts, in samples from the film's start.
    std::int64_t Start(std::int64_t index) const { return index * SegmentSamples; }
};

// Segments for a film of durationSeconds (as its container states it) on threads: about four for
// each thread, so that a thread that is slow or starts late holds the others up little, each from
// 5 s (a decoder's priming before each costs a few percent) to 60 s (bounding the memory of the
// segments decoded ahead of their turn). None for one thread, nor for a duration unknown (0) or
// shorter than two of the shortest segments.
std::optional<SegmentPlan> PlanSegments(double durationSeconds, unsigned threads);

}  // namespace cuesmith
