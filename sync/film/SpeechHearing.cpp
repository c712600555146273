/*
 * Cuts incoming sound into 10 ms steps, filters each through SpeechBandFilter, and hands the
 * filtered steps to the sink in batches of up to StepsHandedTogether. Samples short of a whole
 * step wait in partialStep_ until later chunks complete them. filtered_ gathers whole filtered
 * steps until Hear or Flush passes them to heard_.Samples. Long silent runs are partly heard as
 * zeros and partly told to heard_.Silence, with a Flush first so the sink receives steps in the
 * sound's order.
 */
#include "sync/film/SpeechHearing.h"

#include <algorithm>
#include <utility>

namespace cuesmith {

namespace {

// Silence at each end of a long silent run is heard, so that WebRTC's decisions (and their lag)
// settle as over any silence: its speech hangover lasts less than this.
constexpr std::int64_t SettlingSamples = SpeechSampleRate / 2;
// Heard steps handed on together: a tenth of a second.
constexpr std::size_t StepsHandedTogether = 10;

}  // namespace

SpeechHearing::SpeechHearing(SoundSink heard) : heard_(std::move(heard))
{
    partialStep_.reserve(SamplesPerStep);
    filtered_.reserve(StepsHandedTogether * SamplesPerStep);
}

void SpeechHearing::Add(std::span<const std::int16_t> samples)
{
    if (!partialStep_.empty()) {
        const std::size_t taken = std::min(SamplesPerStep - partialStep_.size(), samples.size());
        partialStep_.insert(partialStep_.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(taken));
        samples = samples.subspan(taken);
        if (partialStep_.size() < SamplesPerStep) return;
        Hear(partialStep_);
        partialStep_.clear();
    }
    // Only whole steps are filtered now: with 80-sample steps, 250 samples give 240 here and leave
    // 10 waiting in partialStep_.
    const std::size_t whole = samples.size() / SamplesPerStep * SamplesPerStep;
    for (std::size_t at = 0; at < whole;) {
        // Bounding each piece by the room left in filtered_ keeps a batch from passing
        // StepsHandedTogether steps, so Hear flushes exactly when one fills.
        const std::size_t count = std::min(whole - at, StepsHandedTogether * SamplesPerStep - filtered_.size());
        Hear(samples.subspan(at, count));
        at += count;
    }
    partialStep_.assign(samples.begin() + static_cast<std::ptrdiff_t>(whole), samples.end());
}

void SpeechHearing::AddSilence(std::int64_t samples)
{
    static const std::vector<std::int16_t> zeros(SettlingSamples, 0);
    const auto addZeros = [&](std::int64_t count) {
        for (; count > 0; count -= SettlingSamples)
            Add(std::span(zeros).first(static_cast<std::size_t>(std::min(count, SettlingSamples))));
    };
    constexpr auto Step = static_cast<std::int64_t>(SamplesPerStep);
    // Steps beyond both settling ends are skipped. For example, with 4000 settling samples and
    // 80-sample steps, a 10000-sample run skips (10000 - 8000) / 80 = 25 steps. A run of at most
    // 8079 samples skips none, and a negative result clamps to 0.
    const std::int64_t skipped = std::max<std::int64_t>(0, (samples - 2 * SettlingSamples) / Step);
    if (skipped == 0) {
        addZeros(samples);
        return;
    }
    addZeros(SettlingSamples);
    // The heard steps must reach the sink before the silent run does, or the two would arrive out
    // of order.
    Flush();
    heard_.Silence(skipped * Step);
    // This adds the closing settling zeros plus the run's remainder below a step: in the
    // 10000-sample example, 10000 - 4000 - 2000 = 4000.
    addZeros(samples - SettlingSamples - skipped * Step);
}

void SpeechHearing::Flush()
{
    if (filtered_.empty()) return;
    heard_.Samples(filtered_);
    filtered_.clear();
}

void SpeechHearing::Hear(std::span<const std::int16_t> steps)
{
    const std::size_t at = filtered_.size();
    filtered_.resize(at + steps.size());
    // The filter writes straight into the newly grown tail of filtered_, after the steps already
    // waiting there.
    filter_.Filter(steps, std::span(filtered_).subspan(at));
    if (filtered_.size() == StepsHandedTogether * SamplesPerStep) Flush();
}

}  // namespace cuesmith
