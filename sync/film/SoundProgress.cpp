/*
 * Wraps a sink in a counting one, whose callbacks hand on to the real sink and then add to a
 * running count; progress is that count over the duration in samples, at most 1.
 */
#include "sync/film/SoundProgress.h"

#include <algorithm>
#include <utility>

namespace cuesmith {

namespace {
constexpr double ProgressStep = 0.001;
}

SoundProgress::SoundProgress(const SoundSink& sink, double durationSeconds, ProgressSink progress)
    : sink_(sink), durationSamples_(durationSeconds * SpeechSampleRate), progress_(std::move(progress))
{
    // The callbacks capture this, which is why copying is deleted.
    counting_.Samples = [this](std::span<const std::int16_t> samples) {
        sink_.Samples(samples);
        Passed(static_cast<std::int64_t>(samples.size()));
    };
    counting_.Silence = [this](std::int64_t count) {
        sink_.Silence(count);
        Passed(count);
    };
    if (progress_) progress_(0);
}

void SoundProgress::Finish()
{
    if (progress_) progress_(1);
}

void SoundProgress::Passed(std::int64_t samples)
{
    passed_ += samples;
    if (!progress_ || !(durationSamples_ > 0)) return;
    const double done = std::min(static_cast<double>(passed_) / durationSamples_, 1.0);
    // Tells only after a rise of at least a thousandth since the last value told, so the values
    // told only rise.
    if (done - told_ >= ProgressStep) progress_(told_ = done);
}

}  // namespace cuesmith
