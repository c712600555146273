#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace cuesmith {

// Samples, then a run of that many silent samples after them.
struct SoundBlock {
    std::vector<std::int16_t> Samples;
    std::int64_t SilenceAfter = 0;
};

// Hands sound from the thread that decodes (and hears) it to the thread that decides on it, in blocks
// of a second, holding a few seconds at most so that memory stays the same for any film; silence
// is handed as its length, however long.
class SampleQueue {
public:
    // The decoding side: waits while the queue is full; returns at once once the other side gave up.
    void Push(std::span<const std::int16_t> samples);
    void PushSilence(std::int64_t samples);
    // The decoding side: no more samples come; hands on the last, partial block.
    void Finish();

    // The detecting side: the next block; none once the sound is finished and every block taken.
    std::optional<SoundBlock> Pop();
    // The detecting side: takes no more blocks, so that the decoding side never waits on it.
    void Abandon();

private:
    void Hand(SoundBlock block);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<SoundBlock> blocks_;
    SoundBlock filling_;
    bool finished_ = false;
    bool abandoned_ = false;
};

}  // namespace cuesmith
