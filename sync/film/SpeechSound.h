#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace cuesmith {

// The sound that speech is detected in: 8 kHz, one channel, signed 16-bit. WebRTC's detector works
// at 8 kHz inside (it halves 16 kHz itself first) and hears only below 4 kHz: at 8 kHz the resampler
// makes half the samples, and the band filter and the detector have half of them to go through.
inline constexpr int SpeechSampleRate = 8000;

// Receives such sound in chunks of any length, from the film's start on.
using SampleSink = std::function<void(std::span<const std::int16_t>)>;

// Receives a run of that many silent samples, in the sound's order: gaps in a film's sound are told,
// not filled, so that a long gap costs neither memory nor detection.
using SilenceSink = std::function<void(std::int64_t)>;

// The film's sound in order: sampled chunks and silent runs.
struct SoundSink {
    SampleSink Samples;
    SilenceSink Silence;
};

// A sink that hands silent runs to samples as zeros, in chunks of a second at most.
SoundSink SilenceAsSamples(SampleSink samples);

}  // namespace cuesmith
