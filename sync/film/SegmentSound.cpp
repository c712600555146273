/*
 * Keeps samples in one vector and each silence as a run keyed by how many samples came before it;
 * Replay walks the runs in order, handing on the samples up to each run and then the run itself.
 */
#include "sync/film/SegmentSound.h"

#include <algorithm>

namespace cuesmith {

namespace {
constexpr std::size_t ReplayChunk = SpeechSampleRate / 10;
}

void SegmentSound::Add(std::span<const std::int16_t> samples)
{
    samples_.insert(samples_.end(), samples.begin(), samples.end());
}

void SegmentSound::AddSilence(std::int64_t count)
{
    if (count <= 0) return;
    // A silence added right after another, with no samples between, extends that run rather than
    // adding one.
    if (!silences_.empty() && silences_.back().Before == samples_.size())
        silences_.back().Count += count;
    else
        silences_.push_back({samples_.size(), count});
}

void SegmentSound::Replay(const SoundSink& sink) const
{
    const std::span<const std::int16_t> all(samples_);
    std::size_t at = 0;
    const auto handUpTo = [&](std::size_t end) {
        // at steps by a chunk but never past end, so a stretch's last chunk may be shorter.
        for (; at < end; at = std::min(end, at + ReplayChunk)) sink.Samples(all.subspan(at, std::min(end, at + ReplayChunk) - at));
    };
    for (const SilentRun& run : silences_) {
        handUpTo(run.Before);
        sink.Silence(run.Count);
    }
    handUpTo(samples_.size());
}

}  // namespace cuesmith
