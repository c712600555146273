/*
 * Turns a film's stated duration and a thread count into one segment length in speech samples, or
 * none when cutting is not worth it.
 */
#include "sync/film/SegmentPlan.h"

#include "sync/film/SpeechSound.h"

#include <algorithm>
#include <cmath>

namespace cuesmith {

namespace {
constexpr double SegmentsPerThread = 4;
constexpr double ShortestSegmentSeconds = 5;
constexpr double LongestSegmentSeconds = 60;
}  // namespace

std::optional<SegmentPlan> PlanSegments(double durationSeconds, unsigned threads)
{
    if (threads <= 1 || !(durationSeconds >= 2 * ShortestSegmentSeconds)) return std::nullopt;
    // For 600 s on 4 threads: 600 / 16 = 37.5, floored to 37 s, inside 5 to 60, so segments of 37
    // s.
    const double seconds = std::clamp(std::floor(durationSeconds / (SegmentsPerThread * threads)), ShortestSegmentSeconds,
                                      LongestSegmentSeconds);
    return SegmentPlan{static_cast<std::int64_t>(seconds) * SpeechSampleRate};
}

}  // namespace cuesmith
