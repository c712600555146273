#pragma once

#include "sync/ActivitySeries.h"
#include "sync/film/SpeechHearing.h"
#include "sync/film/VoiceDecisions.h"

#include <cstdint>
#include <span>

namespace cuesmith {

// The tests' speech detector: WebRTC's voice activity detector over speech sound (SpeechSound.h) on
// one thread, as the film's pass (FilmSpeech.h) does it on threads of its own: SpeechHearing's
// steps decided by VoiceDecisions, one speech or no-speech value for every 10 ms, for as long as the
// sound lasts. Throws what VoiceDecisions throws.
class SpeechDetector {
public:
    SpeechDetector();
    SpeechDetector(const SpeechDetector&) = delete;
    SpeechDetector& operator=(const SpeechDetector&) = delete;

    // Samples in chunks of any length; a chunk's end need not fall on a step's.
    void Add(std::span<const std::int16_t> samples);
    // A run of that many silent samples, as if added as zeros: a long run's steps are no-speech
    // without running the detector over each.
    void AddSilence(std::int64_t samples);
    // The series so far; a last step shorter than 10 ms is left out.
    ActivitySeries TakeSeries();

private:
    VoiceDecisions decisions_;
    SpeechHearing hearing_;
};

}  // namespace cuesmith
