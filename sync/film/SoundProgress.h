#pragma once

#include "sync/film/SpeechSound.h"

#include <functional>

namespace cuesmith {

// Receives the fraction of the film read so far, from 0 to 1.
using ProgressSink = std::function<void(double)>;

// Tells progress as a film's sound passes on to a sink: the samples and silence handed on so far
// against the film's duration, every tenth of a percent or so, rising.
class SoundProgress {
public:
    // Tells 0. durationSeconds: as the container states it; 0 when unknown, which tells only 0 and 1.
    SoundProgress(const SoundSink& sink, double durationSeconds, ProgressSink progress);
    SoundProgress(const SoundProgress&) = delete;
    SoundProgress& operator=(const SoundProgress&) = delete;

    // Hands on to the sink, and tells.
    const SoundSink& Sink() const { return counting_; }
    // Tells 1.
    void Finish();

private:
    void Passed(std::int64_t samples);

    const SoundSink& sink_;
    double durationSamples_;
    ProgressSink progress_;
    SoundSink counting_;
    std::int64_t passed_ = 0;
    double told_ = 0;
};

}  // namespace cuesmith
