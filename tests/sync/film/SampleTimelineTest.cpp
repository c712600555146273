// One pass's timeline against the grid that segments after a seek are placed on: both must put
// every sample in the same place, wherever the film starts on the sound's clock.
#include "sync/film/SampleTimeline.h"
#include "sync/film/SoundGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace cuesmith {
namespace {

constexpr int Rate = 48000;
constexpr int FrameSamples = 1024;
// What FFmpeg's resampler holds back of the first frame, in speech samples.
constexpr int ResamplerDelay = 8;
constexpr int Frames = 24;

// The speech sound of one pass from the sound's start at 0 s: each speech sample holds its own
// index, handed on frame by frame as the resampler does; silence as -1.
std::vector<int> OnePass(double originSeconds)
{
    std::vector<int> heard;
    const SoundSink sink{[&](std::span<const std::int16_t> samples) { heard.insert(heard.end(), samples.begin(), samples.end()); },
                         [&](std::int64_t count) { heard.insert(heard.end(), static_cast<std::size_t>(count), -1); }};
    SampleTimeline timeline(sink, originSeconds);
    const auto outputEnd = [](int frames) { return frames * FrameSamples * SpeechSampleRate / Rate - ResamplerDelay; };
    for (int frame = 0; frame < Frames; ++frame) {
        std::vector<std::int16_t> samples;
        for (int index = std::max(0, outputEnd(frame)); index < outputEnd(frame + 1); ++index)
            samples.push_back(static_cast<std::int16_t>(index));
        timeline.Deliver(samples, static_cast<double>(frame) * FrameSamples / Rate);
    }
    return heard;
}

TEST(SampleTimeline, PlacesTheSoundWhereTheGridDoesForAnyOrigin)
{
    // The film starting within the slack of the sound's start, beyond it after it (the sound before
    // it left out over more than the first frame), and before it (silence first).
    for (const double origin : {0.0, 0.01, 0.021, 0.1, -0.1}) {
        const std::vector<int> heard = OnePass(origin);
        const SoundGrid grid{0, FrameSamples, FrameSamples, Rate, SampleTimeline({}, origin).PositionOf(0)};
        // Frames that the grid places on a speech sample without skipping.
        for (int frame = 6; frame < Frames - 1; frame += 3) {
            const auto place = PlaceOnGrid(grid, static_cast<double>(frame) * FrameSamples / Rate, Rate);
            ASSERT_TRUE(place) << "origin " << origin;
            ASSERT_EQ(place->Skip, 0);
            ASSERT_GE(place->Position, 0);
            ASSERT_LT(place->Position, static_cast<std::int64_t>(heard.size()));
            EXPECT_EQ(heard[static_cast<std::size_t>(place->Position)], frame * FrameSamples * SpeechSampleRate / Rate)
                << "origin " << origin << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace cuesmith
