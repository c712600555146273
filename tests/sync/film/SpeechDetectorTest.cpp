// WebRTC's speech detection on 10 ms steps, fed in chunks of any length.
#include "tests/sync/SyncMedia.h"
#include "tests/sync/film/SpeechDetector.h"

#include "sync/film/FilmSound.h"
#include "sync/film/SpeechSound.h"
#include "sync/film/SpeechHearing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace cuesmith {
namespace {

class SpeechDetectorOfFilm : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FilmSound sound(SyncMedia("sound-only.flac"));
        samples_ = new std::vector<std::int16_t>;
        sound.Decode([](std::span<const std::int16_t> chunk) { samples_->insert(samples_->end(), chunk.begin(), chunk.end()); },
                     {});
    }
    static void TearDownTestSuite() { delete samples_; }

    static ActivitySeries Detect(std::size_t chunkSize)
    {
        SpeechDetector detector;
        for (std::span<const std::int16_t> rest(*samples_); !rest.empty();) {
            const auto chunk = rest.first(std::min(chunkSize, rest.size()));
            detector.Add(chunk);
            rest = rest.subspan(chunk.size());
        }
        return detector.TakeSeries();
    }

    static std::vector<std::int16_t>* samples_;
};

std::vector<std::int16_t>* SpeechDetectorOfFilm::samples_ = nullptr;

TEST_F(SpeechDetectorOfFilm, DecidesTheSameHoweverTheSoundIsCut)
{
    const ActivitySeries whole = Detect(samples_->size());
    for (const std::size_t chunk : {std::size_t{1}, SamplesPerStep - 1, SamplesPerStep + 1, std::size_t{4096}}) {
        const ActivitySeries cut = Detect(chunk);
        ASSERT_EQ(cut.Size(), whole.Size()) << "chunks of " << chunk;
        EXPECT_TRUE(std::equal(cut.Steps().begin(), cut.Steps().end(), whole.Steps().begin())) << "chunks of " << chunk;
    }
}

TEST_F(SpeechDetectorOfFilm, DecidesOnASilentRunAsOnItsZeros)
{
    // Runs shorter and longer than the settling at both ends, after a partial step.
    const std::span<const std::int16_t> sound(*samples_);
    const std::size_t cut = sound.size() / 3 + 77;
    for (const std::int64_t run : {std::int64_t{50}, std::int64_t{SpeechSampleRate}, std::int64_t{7 * SpeechSampleRate + 33}}) {
        SpeechDetector told, zeros;
        for (SpeechDetector* detector : {&told, &zeros}) detector->Add(sound.first(cut));
        told.AddSilence(run);
        zeros.Add(std::vector<std::int16_t>(static_cast<std::size_t>(run), 0));
        for (SpeechDetector* detector : {&told, &zeros}) detector->Add(sound.subspan(cut));
        const ActivitySeries a = told.TakeSeries(), b = zeros.TakeSeries();
        ASSERT_EQ(a.Size(), b.Size()) << "a run of " << run;
        EXPECT_TRUE(std::equal(a.Steps().begin(), a.Steps().end(), b.Steps().begin())) << "a run of " << run;
    }
}

TEST_F(SpeechDetectorOfFilm, HearsTheSentencesAndNotThePausesBetweenThem)
{
    const ActivitySeries speech = Detect(samples_->size());
    std::size_t spokenSteps = 0, spokenOn = 0, pauseSteps = 0, pauseOn = 0;
    std::size_t step = 0;
    for (const TimeSpan& span : SpokenSpans()) {
        for (; step < static_cast<std::size_t>(span.Start * StepsPerSecond); ++step) ++pauseSteps, pauseOn += speech.IsOn(step);
        for (; step < static_cast<std::size_t>(span.End * StepsPerSecond); ++step) ++spokenSteps, spokenOn += speech.IsOn(step);
    }
    // Words have gaps of their own within a sentence; the music and noise must not count as speech.
    EXPECT_GT(static_cast<double>(spokenOn) / static_cast<double>(spokenSteps), 0.75);
    EXPECT_LT(static_cast<double>(pauseOn) / static_cast<double>(pauseSteps), 0.1);
}

// The median of the distances from each of times to the nearest of steps, in steps; only the times
// with one of steps within half a second count.
double MedianDistance(const std::vector<double>& times, const std::vector<std::size_t>& steps)
{
    std::vector<double> distances;
    for (const double time : times) {
        const double at = time * StepsPerSecond;
        const auto nearest = std::min_element(steps.begin(), steps.end(), [&](std::size_t a, std::size_t b) {
            return std::abs(static_cast<double>(a) - at) < std::abs(static_cast<double>(b) - at);
        });
        if (nearest != steps.end() && std::abs(static_cast<double>(*nearest) - at) <= StepsPerSecond / 2)
            distances.push_back(static_cast<double>(*nearest) - at);
    }
    if (distances.empty()) return 1e9;
    std::nth_element(distances.begin(), distances.begin() + static_cast<std::ptrdiff_t>(distances.size() / 2), distances.end());
    return distances[distances.size() / 2];
}

TEST_F(SpeechDetectorOfFilm, PutsTheSentencesStartsAndEndsWhereTheyAreHeard)
{
    const ActivitySeries speech = Detect(samples_->size());
    std::vector<std::size_t> starts, ends;
    for (std::size_t step = 1; step < speech.Size(); ++step) {
        if (speech.IsOn(step) && !speech.IsOn(step - 1)) starts.push_back(step);
        if (!speech.IsOn(step) && speech.IsOn(step - 1)) ends.push_back(step);
    }
    std::vector<double> spokenStarts, spokenEnds;
    for (const TimeSpan& span : SpokenSpans()) spokenStarts.push_back(span.Start), spokenEnds.push_back(span.End);
    // Within two steps either way: the detector's decisions lag the sound at a sentence's start, and
    // WebRTC lets go of a sentence before its end (4.4 steps early without the hold).
    EXPECT_NEAR(MedianDistance(spokenStarts, starts), 0, 2);
    EXPECT_NEAR(MedianDistance(spokenEnds, ends), 0, 2);
}

TEST(SpeechDetector, HearsNoSpeechInSilenceAndLeavesOutAShortLastStep)
{
    SpeechDetector detector;
    const std::vector<std::int16_t> silence(SpeechSampleRate + 100, 0);
    detector.Add(silence);
    const ActivitySeries series = detector.TakeSeries();
    // A second of sound is 100 steps, less those that make up for WebRTC's lag.
    EXPECT_GE(series.Size(), 95u);
    EXPECT_LE(series.Size(), 100u);
    EXPECT_EQ(series.OnCount(), 0u);
}

}  // namespace
}  // namespace cuesmith
