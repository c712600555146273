/*
 * Gathers decoded samples on the decoding thread into blocks of BlockSamples, each closed by any
 * silence that followed, and hands them through a deque of at most MaximumBlocks to the detecting
 * thread's Pop. Push, PushSilence and Finish run on the decoding side and touch filling_ without
 * the lock, while Abandon lets Hand drop blocks instead of waiting.
 */
#include "sync/film/SampleQueue.h"

#include "sync/film/SpeechSound.h"

#include <algorithm>
#include <utility>

namespace cuesmith {

namespace {
constexpr std::size_t BlockSamples = SpeechSampleRate;
// Enough that neither side waits on the other's jitter.
constexpr std::size_t MaximumBlocks = 8;
}  // namespace

void SampleQueue::Push(std::span<const std::int16_t> samples)
{
    while (!samples.empty()) {
        std::vector<std::int16_t>& filling = filling_.Samples;
        if (filling.empty()) filling.reserve(BlockSamples);
        const std::size_t taken = std::min(BlockSamples - filling.size(), samples.size());
        filling.insert(filling.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(taken));
        samples = samples.subspan(taken);
        if (filling.size() == BlockSamples) Hand(std::exchange(filling_, {}));
    }
}

void SampleQueue::PushSilence(std::int64_t samples)
{
    filling_.SilenceAfter += samples;
    // Silence closes the block: 300 samples then 500 silent ones become one block of 300 samples
    // with SilenceAfter 500.
    Hand(std::exchange(filling_, {}));
}

void SampleQueue::Finish()
{
    if (!filling_.Samples.empty() || filling_.SilenceAfter > 0) Hand(std::exchange(filling_, {}));
    const std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

std::optional<SoundBlock> SampleQueue::Pop()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !blocks_.empty() || finished_; });
    // An empty deque here means finished, so nullopt ends the consumer's loop.
    if (blocks_.empty()) return std::nullopt;
    SoundBlock block = std::move(blocks_.front());
    blocks_.pop_front();
    changed_.notify_all();
    return block;
}

void SampleQueue::Abandon()
{
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
    blocks_.clear();
    changed_.notify_all();
}

void SampleQueue::Hand(SoundBlock block)
{
    std::unique_lock lock(mutex_);
    // Once abandoned, blocks are dropped rather than waiting for room that never comes.
    changed_.wait(lock, [&] { return blocks_.size() < MaximumBlocks || abandoned_; });
    if (abandoned_) return;
    blocks_.push_back(std::move(block));
    changed_.notify_all();
}

}  // namespace cuesmith
