/*
 * Checks the timing PlanFilm promises on one 2400 s stereo film with speech, planned once for the
 * whole suite from seed 7 and read by every test through plan_. SetUpTestSuite builds the plan
 * from eight voices of constant-level clips and one stereo music track, and TearDownTestSuite
 * deletes it. The first test pairs spoken cues with foreground spans by their index, so it relies
 * on Speech listing the foreground lines in the order of their cues.
 */
#include "tests/sync/realistic/FilmPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace cuesmith::realistic {
namespace {

// Voices of 0.3-0.9 s clips, too long to fill every line's length exactly, as recorded letters are.
SoundSources ClipsOfEveryLength()
{
    SoundSources sources;
    for (int v = 0; v < 8; ++v) {
        Voice voice{"voice" + std::to_string(v), {}};
        // Six clips per voice of 0.30, 0.42, 0.54, 0.66, 0.78 and 0.90 s, every sample 0.5.
        for (int c = 0; c < 6; ++c) voice.Clips.push_back({1, std::vector<float>(FramesOf(0.3 + 0.12 * c), 0.5F)});
        sources.Voices.push_back(voice);
    }
    // Two channels, so twice the samples of 300 s of frames.
    sources.Music.push_back({2, std::vector<float>(2 * FramesOf(300), 0.1F)});
    return sources;
}

class FilmPlanTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Static so the sources outlive the plan, whose placements point into them.
        static const SoundSources sources = ClipsOfEveryLength();
        // Seed 7, 2400 s, two channels, with speech.
        plan_ = new FilmPlan(PlanFilm(sources, 7, 2400, 2, true));
    }
    static void TearDownTestSuite() { delete plan_; }

    static const FilmPlan* plan_;
};

const FilmPlan* FilmPlanTest::plan_ = nullptr;

TEST_F(FilmPlanTest, EachSpokenCueHasOneLineStartingInItsFirst300MsAndEndingInIt)
{
    std::vector<Cue> spoken;
    std::copy_if(plan_->Cues.begin(), plan_->Cues.end(), std::back_inserter(spoken), [](const Cue& cue) { return cue.Spoken; });
    std::vector<SpeechSpan> lines;
    std::copy_if(plan_->Speech.begin(), plan_->Speech.end(), std::back_inserter(lines), [](const SpeechSpan& span) { return span.Foreground; });
    // Pairing by index needs equal counts; ASSERT ends the test before the loop could read past
    // the shorter list.
    ASSERT_EQ(lines.size(), spoken.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("cue at " + std::to_string(spoken[i].Start));
        EXPECT_GE(lines[i].Start, spoken[i].Start);
        EXPECT_LE(lines[i].Start, spoken[i].Start + 0.3);
        EXPECT_LE(lines[i].End, spoken[i].End);
        // The 1e-9 allows for rounding in the span's computed start and end.
        EXPECT_GE(lines[i].End - lines[i].Start, 0.7 - 1e-9);
        EXPECT_LE(lines[i].End - lines[i].Start, 6 + 1e-9);
    }
}

TEST_F(FilmPlanTest, VoicesInTheBackgroundFallBetweenCues)
{
    std::size_t background = 0;
    for (const SpeechSpan& span : plan_->Speech) {
        if (span.Foreground) continue;
        ++background;
        EXPECT_GE(span.End - span.Start, 0.7 - 1e-9);
        // A background span must lie wholly outside every cue; touching a cue's edge still passes.
        for (const Cue& cue : plan_->Cues) EXPECT_TRUE(span.End <= cue.Start || span.Start >= cue.End) << span.Start;
    }
    EXPECT_GT(background, 0U);
}

TEST_F(FilmPlanTest, CuesAndScenesAreTimedAsFilmsAre)
{
    const auto silent = std::count_if(plan_->Cues.begin(), plan_->Cues.end(), [](const Cue& cue) { return !cue.Spoken; });
    const double share = static_cast<double>(silent) / static_cast<double>(plan_->Cues.size());
    EXPECT_GE(share, 0.12);
    EXPECT_LE(share, 0.18);
    for (std::size_t i = 0; i < plan_->Cues.size(); ++i) {
        const Cue& cue = plan_->Cues[i];
        EXPECT_GE(cue.End - cue.Start, 1 - 1e-3);
        EXPECT_LE(cue.End - cue.Start, 7 + 1e-3);
        if (i > 0) {
            EXPECT_GE(cue.Start - plan_->Cues[i - 1].End, 0.1 - 1e-3);
        }
    }
    double end = 0;
    for (const Scene& scene : plan_->Scenes) {
        // Exact equality: the first scene starts at 0 and each next one where the last ended, so
        // the scenes tile the film with no gap or overlap.
        EXPECT_EQ(scene.Start, end);
        EXPECT_GE(scene.End - scene.Start, 40);
        EXPECT_LE(scene.End - scene.Start, 240);
        end = scene.End;
    }
    EXPECT_EQ(end, 2400);
}

}  // namespace
}  // namespace cuesmith::realistic
