#pragma once

#include "sync/film/FilmLimits.h"
#include "sync/film/SpeechSound.h"

#include <cstdint>
#include <optional>
#include <span>

namespace cuesmith {

inline constexpr std::int64_t LongestFilmSamples = std::int64_t{LongestFilmHours} * 3600 * SpeechSampleRate;

// Throws EFilmError "is longer than 12 hours ..." for a film that lasts longer than LongestFilmHours.
void CheckFilmLength(double seconds);

// The samples [From, Until) of a film's sound, counted from the film's start.
struct SampleWindow {
    std::int64_t From = 0;
    std::int64_t Until = LongestFilmSamples;
};

// Places decoded speech sound at the times its frames carry, counted in samples from the film's
// start, and hands on what falls in a window: silence where the timestamps skip ahead, and sound
// that overlaps what was handed on, or comes before the film's start, left out.
class SampleTimeline {
public:
    // originSeconds: where the film starts on the sound's clock. A window from the film's start
    // counts from there (sound that starts late follows silence); a window from later on, as after a
    // seek, counts from its first timed frame.
    SampleTimeline(const SoundSink& sink, double originSeconds, SampleWindow window = {});

    // samples of a frame at frameSeconds on the sound's clock; a frame without a time follows the
    // one before it. Throws EFilmError "is longer than 12 hours ..." for sound placed past
    // LongestFilmSamples, before anything is handed on for it.
    void Deliver(std::span<const std::int16_t> samples, std::optional<double> frameSeconds);
    // Before any frame is delivered: the next sample lands on position.
    void StartAt(std::int64_t position);
    // Silence up to position, where the sound ends before the window does.
    void FillTo(std::int64_t position);

    // The sample that seconds on the sound's clock fall on, within twice the longest film's length:
    // also where a window from the film's start places a first frame at those seconds.
    std::int64_t PositionOf(double seconds) const;
    // Where the next sample lands; none before a window from later on has seen a timed frame.
    std::optional<std::int64_t> Position() const { return position_; }

private:
    void Silence(std::int64_t count);
    void Hand(std::span<const std::int16_t> samples);

    const SoundSink& sink_;
    double originSeconds_;
    SampleWindow window_;
    std::optional<std::int64_t> position_;
    bool delivered_ = false;
};

}  // namespace cuesmith
