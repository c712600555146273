// A film's sound decoded in segments on several threads against one pass over it: the same samples
// in the same places, and so the same speech, but for a few steps at the joins.
#include "tests/sync/SyncMedia.h"
#include "tests/sync/film/SpeechDetector.h"

#include "sync/film/FilmSound.h"
#include "sync/film/SegmentPlan.h"
#include "sync/film/SpeechHearing.h"
#include "sync/film/SpeechSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace cuesmith {
namespace {

constexpr unsigned Threads = 4;

struct Decoding {
    std::vector<std::int16_t> Samples;
    ActivitySeries Speech;
    std::vector<double> Progress;
};

Decoding Decode(const std::string& film, unsigned threads)
{
    Decoding decoding;
    SpeechDetector detector;
    FilmSound sound(SyncMedia(film));
    sound.Decode({[&](std::span<const std::int16_t> samples) {
                      decoding.Samples.insert(decoding.Samples.end(), samples.begin(), samples.end());
                      detector.Add(samples);
                  },
                  [&](std::int64_t count) {
                      decoding.Samples.insert(decoding.Samples.end(), static_cast<std::size_t>(count), 0);
                      detector.AddSilence(count);
                  }},
                 [&](double done) { decoding.Progress.push_back(done); }, threads);
    decoding.Speech = detector.TakeSeries();
    return decoding;
}

class InSegments : public testing::TestWithParam<std::string> {};

TEST_P(InSegments, GivesTheSoundOfOnePassWithTheSameSpeech)
{
    const Decoding onePass = Decode(GetParam(), 1);
    const Decoding segments = Decode(GetParam(), Threads);
    const auto plan = PlanSegments(SoundSeconds(), Threads);
    ASSERT_TRUE(plan);
    const std::int64_t joins = static_cast<std::int64_t>(onePass.Samples.size()) / plan->SegmentSamples;
    ASSERT_GE(joins, 10) << "too few joins to test";

    // No sample lost or doubled anywhere: the sound is as long, and ends on the same samples.
    ASSERT_EQ(segments.Samples.size(), onePass.Samples.size());
    // Each segment starts from a primed decoder on the sample of its timestamp: the sound at a join
    // is that of one pass within what a decoder's own randomness moves (AC-3's dither and AAC's
    // noise bands, drawn from a generator seeded when a decoder opens: each segment's decoder
    // draws from its start, one pass's from the film's). Worst joins on the test media: 0.016 for
    // the stereo films, 0.014-0.028 for the 5.1 one.
    const double joinShare = GetParam() == "film-51.mkv" ? 0.04 : 0.02;
    for (std::int64_t join = 1; join <= joins; ++join) {
        const auto at = static_cast<std::size_t>(plan->Start(join));
        double difference = 0;
        double level = 1;
        for (std::size_t i = at - SamplesPerStep; i < std::min(at + SamplesPerStep, onePass.Samples.size()); ++i) {
            difference += std::abs(onePass.Samples[i] - segments.Samples[i]);
            level += std::abs(onePass.Samples[i]);
        }
        EXPECT_LT(difference / level, joinShare) << "at the join at " << static_cast<double>(at) / SpeechSampleRate << " s";
    }

    // The same sound every time: each segment is decoded by a decoder opened for it, whichever
    // segments its thread decoded before, so that a sync's answer does not hang on the load.
    EXPECT_TRUE(Decode(GetParam(), Threads).Samples == segments.Samples);

    // The same speech: each segment's sound is placed on one pass's samples (SoundGrid). The
    // decoders' randomness at the joins (above) flips steps near the detector's threshold: 9-63 of
    // 7,100 on the 5.1 film, bounded here at 2 %. (Opus, further off, is decoded in one pass.)
    ASSERT_EQ(segments.Speech.Size(), onePass.Speech.Size());
    std::size_t differing = 0;
    for (std::size_t step = 0; step < onePass.Speech.Size(); ++step) differing += onePass.Speech.IsOn(step) != segments.Speech.IsOn(step);
    EXPECT_LE(differing, onePass.Speech.Size() / 50);
    // The stereo films: at most one step a join.
    if (GetParam() != "film-51.mkv") {
        EXPECT_LE(differing, static_cast<std::size_t>(joins));
    }

    // Progress rises from 0 to 1 in small steps as the segments are handed on.
    ASSERT_GT(segments.Progress.size(), 100u);
    EXPECT_EQ(segments.Progress.front(), 0);
    EXPECT_EQ(segments.Progress.back(), 1);
    EXPECT_TRUE(std::is_sorted(segments.Progress.begin(), segments.Progress.end()));
    for (std::size_t i = 1; i < segments.Progress.size(); ++i)
        EXPECT_LT(segments.Progress[i] - segments.Progress[i - 1], 0.05) << "at report " << i;
}

INSTANTIATE_TEST_SUITE_P(Containers, InSegments,
                         testing::Values("film-25.mkv", "film-ntsc.mp4", "film-25.avi", "film-ntsc.webm", "film-51.mkv",
                                         "sound-only.flac"),
                         [](const testing::TestParamInfo<std::string>& film) {
                             std::string name = film.param;
                             for (char& c : name)
                                 if (c == '.' || c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace cuesmith
