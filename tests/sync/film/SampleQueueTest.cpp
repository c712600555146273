// The hand-over of sound from the decoding thread to the detecting one.
#include "sync/film/SampleQueue.h"
#include "sync/film/SpeechSound.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

namespace cuesmith {
namespace {

TEST(SampleQueue, HandsOnEverySampleInOrderWhateverTheChunks)
{
    std::vector<std::int16_t> sound(100'003);
    std::iota(sound.begin(), sound.end(), std::int16_t{0});
    SampleQueue queue;
    std::vector<std::int16_t> received;
    std::thread taking([&] {
        while (auto block = queue.Pop()) received.insert(received.end(), block->Samples.begin(), block->Samples.end());
    });
    for (std::span<const std::int16_t> rest(sound); !rest.empty();) {
        const auto chunk = rest.first(std::min<std::size_t>(rest.size(), 1 + rest.size() % 7919));
        queue.Push(chunk);
        rest = rest.subspan(chunk.size());
    }
    queue.Finish();
    taking.join();
    EXPECT_EQ(received, sound);
}

TEST(SampleQueue, NeverHoldsUpTheDecodingOnceTheDetectionGaveUp)
{
    SampleQueue queue;
    std::thread givingUp([&] {
        queue.Pop();
        queue.Abandon();
    });
    // Far more than the queue holds: without Abandon this would wait for ever.
    const std::vector<std::int16_t> minute(60 * SpeechSampleRate, 1);
    queue.Push(minute);
    queue.Finish();
    givingUp.join();
    EXPECT_FALSE(queue.Pop().has_value());
}

}  // namespace
}  // namespace cuesmith
