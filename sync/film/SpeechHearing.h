#pragma once

#include "sync/ActivitySeries.h"
#include "sync/film/SpeechBandFilter.h"
#include "sync/film/SpeechSound.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cuesmith {

// The samples of one 10 ms step of speech sound.
inline constexpr std::size_t SamplesPerStep = SpeechSampleRate / StepsPerSecond;

// What the speech detector hears of a film's sound (VoiceDecisions.h decides on it): the sound cut
// into 10 ms steps and heard through SpeechBandFilter, and the steps within long silent runs, which
// need no hearing. A stage of its own, so that it runs on another thread than the decisions.
class SpeechHearing {
public:
    // heard.Samples receives heard steps, whole ones, several at a time; heard.Silence the samples
    // of whole steps within a silent run, which are no speech.
    explicit SpeechHearing(SoundSink heard);

    // Samples in chunks of any length; a chunk's end need not fall on a step's.
    void Add(std::span<const std::int16_t> samples);
    // A run of that many silent samples, as if added as zeros: a long run's steps are told as
    // silence without being heard, with enough zeros heard at each end that the decisions settle as
    // over any silence.
    void AddSilence(std::int64_t samples);
    // Hands on the steps heard so far; a last step shorter than 10 ms is left out.
    void Flush();

private:
    void Hear(std::span<const std::int16_t> steps);

    SoundSink heard_;
    SpeechBandFilter filter_;
    std::vector<std::int16_t> partialStep_;
    // Steps heard, handed on together.
    std::vector<std::int16_t> filtered_;
};

}  // namespace cuesmith
