// Aligning cues with a reference series, on series made here: exact speech spans, so that every
// score and offset is known.
#include "tests/sync/SyncMedia.h"

#include "sync/alignment/Alignment.h"
#include "sync/alignment/AlignmentGuard.h"
#include "sync/alignment/AlignmentThresholds.h"
#include "sync/alignment/CueSeries.h"
#include "sync/subtitles/SubRipReader.h"
#include "sync/SyncErrors.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <cstdio>
#include <random>

namespace cuesmith {
namespace {

// Frame rates of 25 and 24000/1001 frames a second.
constexpr PositiveFraction Pal{25, 1};
constexpr PositiveFraction Ntsc{24000, 1001};

// Sentences of half a second to four seconds with pauses of a third of a second to five between.
std::vector<TimeSpan> Dialogue(double seconds, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> sentence(0.5, 4), pause(0.3, 5);
    std::vector<TimeSpan> spans;
    for (double at = pause(random); at < seconds; at += pause(random)) {
        spans.push_back({at, std::min(seconds, at + sentence(random))});
        at = spans.back().End;
    }
    return spans;
}

struct RatioCase {
    PositiveFraction FilmRate;
    PositiveFraction SubtitleRate;
    double ShiftSeconds;
};

TEST(Alignment, RecoversTheRatioAndOffsetOfCuesTimedAtAnotherRateAndShifted)
{
    const std::vector<TimeSpan> speech = Dialogue(600, 1);
    const ActivitySeries reference = TimeSeries(speech);
    const std::vector<PositiveFraction> ratios = {{1, 1}, {25025, 24000}, {24000, 25025}, {25, 24}, {24, 25}, {1001, 1000}, {1000, 1001}};
    // The expected ratio is the film's rate over the subtitles' rate. For example, Ntsc over Pal
    // is 24000/25025, and Pal over 24 is 25/24.
    for (const RatioCase& c : {RatioCase{Pal, Pal, 1.54}, RatioCase{Ntsc, Pal, -3}, RatioCase{Pal, Ntsc, 12.3},
                               RatioCase{Ntsc, Ntsc, 0}, RatioCase{Pal, {24, 1}, -0.5}}) {
        const Alignment alignment = AlignCues(reference, ReferenceActivity::Cues, CuesAt(speech, c.SubtitleRate, c.ShiftSeconds), c.FilmRate, ratios);
        const PositiveFraction expected = *c.FilmRate.Over(c.SubtitleRate);
        SCOPED_TRACE(testing::Message() << "subtitles at " << c.SubtitleRate.Value() << " on a film at " << c.FilmRate.Value()
                                        << ", " << c.ShiftSeconds << " s late");
        EXPECT_EQ(alignment.Best().Ratio, expected);
        // Allows one film frame of error.
        EXPECT_NEAR(alignment.Best().OffsetSeconds(), -c.ShiftSeconds, 1 / c.FilmRate.Value());
        EXPECT_GT(alignment.Best().Score, 0.95);
        EXPECT_TRUE(IsConfident(alignment));
    }
}

TEST(Alignment, ScoresOneForTheSpeechItselfAndAboutZeroForUnrelatedCues)
{
    const std::vector<TimeSpan> speech = Dialogue(7200, 2);
    const ActivitySeries reference = TimeSeries(speech);
    const std::vector<PositiveFraction> one = {{1, 1}};
    // At 100 frames a second a cue's frames are the reference's steps.
    const Alignment itself = AlignCues(reference, ReferenceActivity::Cues, CuesAt(speech, {100, 1}, 0), {100, 1}, one);
    EXPECT_EQ(itself.Best().Offset, StepOffset{});
    EXPECT_NEAR(itself.Best().Score, 1, 1e-9);
    // Away from the match, the same speech scores far lower, so the runner-up stays under 0.3.
    EXPECT_LT(itself.Best().NextBestScore, 0.3);

    // Another seed's dialogue shares no timing with the reference, so the best score stays near
    // zero and the guard refuses it.
    const Alignment unrelated = AlignCues(reference, ReferenceActivity::Cues, CuesAt(Dialogue(7200, 3), Pal, 0), Pal, one);
    EXPECT_LT(std::abs(unrelated.Best().Score), 0.1);
    EXPECT_FALSE(IsConfident(unrelated));
}

// Subtitles of a film's speech, shown from lead seconds before each sentence to linger after it.
std::vector<TimeSpan> Shown(const std::vector<TimeSpan>& speech, double mostLead, double mostLinger, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> lead(0, mostLead), linger(0, mostLinger);
    std::vector<TimeSpan> shown;
    for (const TimeSpan& span : speech) shown.push_back({span.Start - lead(random), span.End + linger(random)});
    return shown;
}

TEST(Alignment, PlacesSubtitlesOnTheSpeechTheyShowWhetherTheyLingerOrNot)
{
    // Within a frame of 29.97 frames a second. The speech's own spans make a peak whose top is
    // symmetric; subtitles that appear up to 0.3 s early and stay up to 0.9 s longer make a plateau
    // whose early side is three times as wide.
    struct Case {
        double MostLead, MostLinger, ShiftSeconds;
    };
    const std::vector<TimeSpan> speech = Dialogue(1200, 11);
    const ActivitySeries reference = TimeSeries(speech);
    const std::vector<PositiveFraction> one = {{1, 1}};
    // Each kind of timing is tried unshifted and shifted, the shifts lying off whole frames.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 0, -1.37}, Case{0.3, 0.9, 0}, Case{0.3, 0.9, 2.21}}) {
        SCOPED_TRACE(testing::Message() << "up to " << c.MostLead << " s early, " << c.MostLinger << " s longer, "
                                        << c.ShiftSeconds << " s late");
        const Alignment alignment = AlignCues(reference, ReferenceActivity::Speech,
                                              CuesAt(Shown(speech, c.MostLead, c.MostLinger, 5), {30000, 1001}, c.ShiftSeconds),
                                              {30000, 1001}, one);
        // Allows one frame of error at 30000/1001 frames a second.
        EXPECT_NEAR(alignment.Best().OffsetSeconds(), -c.ShiftSeconds, 1001 / 30000.0);
    }
}

TEST(Alignment, StretchesOnlyWhenTheRatioBeatsOneClearly)
{
    // Subtitles a thousandth too slow: on a minute that is 60 ms at the end, within the detection's
    // noise; on two hours it is 7 s.
    const PositiveFraction slow{1001, 1000};
    // The subtitles are timed at 25000/1001, which is Pal over 1001/1000. Although slow is listed
    // first, the test requires 1 on a minute and slow on two hours.
    for (const auto& [seconds, expected] : {std::pair{60.0, PositiveFraction{1, 1}}, std::pair{7200.0, slow}}) {
        const std::vector<TimeSpan> speech = Dialogue(seconds, 4);
        const PositiveFraction subtitleRate = *Pal.Over(slow);
        const std::vector<PositiveFraction> headerFirst = {slow, {1, 1}};
        const Alignment alignment = AlignCues(TimeSeries(speech), ReferenceActivity::Cues, CuesAt(speech, subtitleRate, 0), Pal, headerFirst);
        // On failure, prints both scores, slow's first, to show how near the choice was.
        EXPECT_EQ(alignment.Best().Ratio, expected) << seconds << " s: " << alignment.Matches[0].Score << " against "
                                                    << alignment.Matches[1].Score;
    }
}

TEST(Alignment, BreaksATieByTheCallersOrderAndNothingElse)
{
    const std::vector<TimeSpan> speech = Dialogue(120, 5);
    const ActivitySeries reference = TimeSeries(speech);
    // Cues at 12 frames a second, shown 2 s late. The ratio a, 25/12, fits them exactly on the Pal
    // film.
    const auto cues = CuesAt(speech, {12, 1}, 2);
    // Two ratios a millionth apart map these cues to the same steps, and so score the same.
    const PositiveFraction a{25, 12}, b{25000025, 12000000};
    const std::vector<PositiveFraction> aFirst = {a, b}, bFirst = {b, a};
    // Whichever of the tied ratios is listed first is chosen, at index 0.
    EXPECT_EQ(AlignCues(reference, ReferenceActivity::Cues, cues, Pal, aFirst).Chosen, 0u);
    EXPECT_EQ(AlignCues(reference, ReferenceActivity::Cues, cues, Pal, bFirst).Chosen, 0u);
    // Beyond the tolerance the better ratio wins wherever it stands.
    const std::vector<PositiveFraction> wrongFirst = {{25, 13}, a};
    const Alignment alignment = AlignCues(reference, ReferenceActivity::Cues, cues, Pal, wrongFirst);
    // Stops the test unless the scores differ by more than the tolerance, since otherwise the
    // choice below would test nothing.
    ASSERT_GT(alignment.Matches[1].Score, alignment.Matches[0].Score + PreferenceTolerance);
    EXPECT_EQ(alignment.Chosen, 1u);
}

TEST(Alignment, ASubRipReferenceAlignsLikeAFilm)
{
    const std::vector<TimeSpan> speech = Dialogue(300, 6);
    std::string subRip;
    for (std::size_t i = 0; i < speech.size(); ++i) {
        const auto time = [](double seconds) {
            const auto ms = std::llround(seconds * 1000);
            char text[32];
            // Formats milliseconds as HH:MM:SS,mmm. For example, 3725.5 s is 3725500 ms, written
            // 01:02:05,500.
            std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld,%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
            return std::string(text);
        };
        // Each block is an index counted from 1, the time line, one text line and a blank line,
        // all ending in CRLF.
        subRip += std::to_string(i + 1) + "\r\n" + time(speech[i].Start) + " --> " + time(speech[i].End) + "\r\nLine\r\n\r\n";
    }
    const ActivitySeries reference = TimeSeries(ParseSubRipTimes(subRip));
    const std::vector<PositiveFraction> ratios = {{1, 1}, {25025, 24000}, {24000, 25025}};
    // Cues at 25 frames a second, shown 4.2 s early, on a 24000/1001 film must come back as ratio
    // 24000/25025 and offset +4.2 s.
    const Alignment alignment = AlignCues(reference, ReferenceActivity::Cues, CuesAt(speech, Pal, -4.2), Ntsc, ratios);
    EXPECT_EQ(alignment.Best().Ratio, (PositiveFraction{24000, 25025}));
    EXPECT_NEAR(alignment.Best().OffsetSeconds(), 4.2, 1 / Ntsc.Value());
    EXPECT_TRUE(IsConfident(alignment));
}

TEST(Alignment, FindsNothingInSilenceAndNeedsARatio)
{
    const std::vector<TimeSpan> speech = Dialogue(120, 7);
    const std::vector<PositiveFraction> one = {{1, 1}};
    // 12000 silent steps of a hundredth of a second cover the dialogue's 120 s.
    const Alignment silent = AlignCues(ActivitySeries(12000), ReferenceActivity::Cues, CuesAt(speech, Pal, 0), Pal, one);
    EXPECT_EQ(silent.Best().Score, 0);
    EXPECT_FALSE(IsConfident(silent));
    // An empty ratio list is refused with ESyncError instead of producing an alignment.
    EXPECT_THROW(AlignCues(TimeSeries(speech), ReferenceActivity::Cues, CuesAt(speech, Pal, 0), Pal, {}), ESyncError);
}

// The calling thread's CPU affinity for a scope, which decides how many threads align.
class CoresForScope {
public:
    explicit CoresForScope(int cores)
    {
        // Saves the current mask so that the destructor can restore it.
        sched_getaffinity(0, sizeof saved_, &saved_);
        cpu_set_t only;
        CPU_ZERO(&only);
        // Keeps the first cores CPUs of the saved mask in index order. If fewer are allowed, it
        // keeps them all.
        for (int core = 0, kept = 0; core < CPU_SETSIZE && kept < cores; ++core)
            if (CPU_ISSET(core, &saved_)) CPU_SET(core, &only), ++kept;
        sched_setaffinity(0, sizeof only, &only);
    }
    ~CoresForScope() { sched_setaffinity(0, sizeof saved_, &saved_); }

private:
    cpu_set_t saved_;
};

TEST(Alignment, FindsTheSameMatchesOnOneThreadAsOnSeveral)
{
    const std::vector<TimeSpan> speech = Dialogue(900, 8);
    const ActivitySeries reference = TimeSeries(speech);
    const std::vector<PositiveFraction> ratios = {{1, 1}, {25025, 24000}, {24000, 25025}, {25, 24}, {24, 25}, {1001, 1000}, {1000, 1001}};
    const std::vector<Cue> cues = CuesAt(speech, Pal, 2.3);
    // Each call narrows the CPUs only while it aligns, and the scope restores them on return.
    const auto align = [&](int cores) {
        const CoresForScope scope(cores);
        return AlignCues(reference, ReferenceActivity::Speech, cues, Ntsc, ratios);
    };
    const Alignment alone = align(1), together = align(4);
    // The matches must list one entry per ratio, in the caller's order, as the loop below checks.
    ASSERT_EQ(together.Matches.size(), ratios.size());
    EXPECT_EQ(together.Chosen, alone.Chosen);
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(together.Matches[i].Ratio, ratios[i]);
        EXPECT_EQ(together.Matches[i].Offset, alone.Matches[i].Offset);
        // Scores and confidences are compared exactly, so the test requires the same numbers
        // however the work is split among threads.
        EXPECT_EQ(together.Matches[i].Score, alone.Matches[i].Score);
        EXPECT_EQ(together.Matches[i].Confidence, alone.Matches[i].Confidence);
    }
}

}  // namespace
}  // namespace cuesmith
