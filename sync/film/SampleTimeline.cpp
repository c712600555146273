#include "sync/film/SampleTimeline.h"

#include "runtime/Translation.h"
#include "sync/SyncErrors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace cuesmith {

namespace {

// Timestamps that stray from the samples counted so far by less than this are taken as jitter;
// larger gaps are filled with silence so that speech stays at its time.
constexpr std::int64_t TimelineSlackSamples = SpeechSampleRate / 50;

[[noreturn]] void ThrowTooLong()
{
    throw EFilmError(Format(NGettext("is longer than %s hour, the longest film a sync reads",
                                     "is longer than %s hours, the longest film a sync reads", LongestFilmHours),
                            {std::to_string(LongestFilmHours)}));
}

void CheckReach(std::int64_t end)
{
    if (end > LongestFilmSamples) ThrowTooLong();
}

}  // namespace

void CheckFilmLength(double seconds)
{
    if (seconds > static_cast<double>(LongestFilmSamples) / SpeechSampleRate) ThrowTooLong();
}

SampleTimeline::SampleTimeline(const SoundSink& sink, double originSeconds, SampleWindow window)
    : sink_(sink), originSeconds_(originSeconds), window_(window)
{
    if (window_.From == 0) position_ = 0;
}

std::int64_t SampleTimeline::PositionOf(double seconds) const
{
    // Clamped so that absurd timestamps stay absurd without overflowing the counting.
    constexpr auto Far = static_cast<double>(2 * LongestFilmSamples);
    return std::llround(std::clamp((seconds - originSeconds_) * SpeechSampleRate, -Far, Far));
}

void SampleTimeline::Deliver(std::span<const std::int16_t> samples, std::optional<double> frameSeconds)
{
    const bool first = !delivered_;
    delivered_ = true;
    if (frameSeconds) {
        const std::int64_t due = PositionOf(*frameSeconds);
        // From the film's start, the first frame lands exactly at its time, however near the
        // start: a codec's priming (AC-3's 256 samples, MP2's 481) shows as sound that starts a few
        // milliseconds before the picture, and the window leaves out exactly the sound before the
        // start. The resampler hands a frame's samples on late, and the first frame's alone fall
        // short of it. A window from later on starts where the grid placed it (StartAt).
        const std::int64_t slack = first && window_.From == 0 ? 0 : TimelineSlackSamples;
        if (!position_ || (first && *position_ - due > slack)) position_ = due;
        if (due - *position_ > slack) Silence(due - *position_);
        // Sound that overlaps what was handed on is not heard twice.
        if (*position_ - due > slack) {
            const auto excess = std::min<std::int64_t>(*position_ - due, static_cast<std::int64_t>(samples.size()));
            samples = samples.subspan(static_cast<std::size_t>(excess));
        }
    } else if (!position_) {
        return;
    }
    Hand(samples);
}

void SampleTimeline::StartAt(std::int64_t position)
{
    if (!delivered_) position_ = position;
}

void SampleTimeline::FillTo(std::int64_t position)
{
    if (!position_) position_ = window_.From;
    if (position > *position_) Silence(position - *position_);
}

void SampleTimeline::Silence(std::int64_t count)
{
    const std::int64_t start = *position_;
    CheckReach(start + count);
    position_ = start + count;
    const std::int64_t first = std::max(start, window_.From);
    const std::int64_t end = std::min(start + count, window_.Until);
    if (end > first) sink_.Silence(end - first);
}

void SampleTimeline::Hand(std::span<const std::int16_t> samples)
{
    if (samples.empty()) return;
    const std::int64_t start = *position_;
    const auto count = static_cast<std::int64_t>(samples.size());
    CheckReach(start + count);
    position_ = start + count;
    const std::int64_t first = std::max(start, window_.From);
    const std::int64_t end = std::min(start + count, window_.Until);
    if (end > first) sink_.Samples(samples.subspan(static_cast<std::size_t>(first - start), static_cast<std::size_t>(end - first)));
}

}  // namespace cuesmith
