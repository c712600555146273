#pragma once

#include "sync/ActivitySeries.h"
#include "sync/film/SpeechBandFilter.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace webrtc {
class AudioFrame;
class AudioProcessing;
}

namespace cuesmith {

// WebRTC's voice activity detector over 16 kHz mono sound, heard through SpeechBandFilter: one
// speech or no-speech value for every 10 ms, for as long as the sound lasts. Pauses within speech up
// to PauseInSpeechSteps long count as speech: a subtitle is shown through its speaker's pauses.
class SpeechDetector {
public:
    SpeechDetector();
    ~SpeechDetector();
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
    void DetectStep(const std::int16_t* step);
    void Decide(bool speech);
    // Appends a decision to the series, bridging a pause within speech.
    void Append(bool speech);

    SpeechBandFilter filter_;
    std::unique_ptr<webrtc::AudioProcessing> processing_;
    // One frame for every step: making one clears its 7.5 KiB.
    std::unique_ptr<webrtc::AudioFrame> frame_;
    std::vector<std::int16_t> partialStep_;
    // The first decisions, dropped so that each later one lands on the step it is about.
    std::size_t lagStepsLeft_;
    ActivitySeries series_;
    // No-speech steps since the last speech step, while there was one.
    std::size_t pauseSteps_ = 0;
    bool heardSpeech_ = false;
};

}  // namespace cuesmith
