#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace cuesmith {

// The sound that speech is detected in: 16 kHz, one channel, signed 16-bit.
inline constexpr int SpeechSampleRate = 16000;

// Receives such sound in chunks of any length, from the film's start on.
using SampleSink = std::function<void(std::span<const std::int16_t>)>;

}  // namespace cuesmith
