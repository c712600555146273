#pragma once

#include "sync/film/SpeechSound.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cuesmith {

// One segment's speech sound, kept until its turn comes: its samples, and where silent runs fall
// among them, which take no memory.
class SegmentSound {
public:
    // Room for a segment of that many samples, so that adding to it does not copy it.
    void Reserve(std::size_t samples) { samples_.reserve(samples); }
    void Add(std::span<const std::int16_t> samples);
    void AddSilence(std::int64_t count);

    // Hands everything on in order, samples in chunks of a tenth of a second at most, so that
    // progress can be told as they pass.
    void Replay(const SoundSink& sink) const;

private:
    // A run of silence before samples_[Before].
    struct SilentRun {
        std::size_t Before;
        std::int64_t Count;
    };

    std::vector<std::int16_t> samples_;
    std::vector<SilentRun> silences_;
};

}  // namespace cuesmith
