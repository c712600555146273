// The words of the window's sync answer, and the lines of the sync program that it reads.
#include "ui/SyncAnswerText.h"
#include "ui/SyncProgramFinding.h"
#include "conversion/retiming/FrameOffset.h"
#include "sync/ActivitySeries.h"
#include "sync/plan/FilmClock.h"
#include "sync/StepOffset.h"

#include "tests/qtsupport/QtPrinting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cuesmith {
namespace {

constexpr FrameRate Ntsc{24000, 1001};
constexpr FrameRate Pal{25, 1};

// Frame f of the input at ratio * f + offset frames of the film, the offset to the nearest quarter step.
SyncProgramFinding Found(FrameOffset offset, PositiveFraction ratio, FrameRate film, FrameRate input, bool framesOnly = false)
{
    // Offset in seconds is Count × Unit ÷ film rate, then scaled to quarter steps. For example,
    // −60000 × 1/1001 ÷ 24000/1001 gives −2.5 s.
    const double quarters = static_cast<double>(offset.Count) * static_cast<double>(offset.Unit.Value()) *
                            static_cast<double>(StepOffset::QuartersPerStep * StepsPerSecond) / static_cast<double>(film.Value());
    // llround rounds halves away from zero.
    const StepOffset steps{std::llround(quarters)};
    return SyncProgramFinding{SyncFinding{ratio, steps, 0.88, 0.1, 7.14, FilmClock{film, framesOnly}, Pal}, input, true, {}};
}

TEST(SyncAnswerText, SaysHowLateOrEarlyAndForWhichRateInPlainWords)
{
    const struct {
        SyncProgramFinding finding;
        QString said;
    } cases[] = {
        {Found({-60000, {1, 1001}}, {960, 1001}, Ntsc, Pal),
         "The subtitles are 2.50 s late (60 frames) and were made for 25 frames a second; the film runs at 23.976."},
        {Found({20, {1, 1}}, {1001, 960}, Pal, Ntsc),
         "The subtitles are 0.80 s early (20 frames) and were made for 23.976 frames a second; the film runs at 25."},
        {Found({-50, {1, 1}}, {1, 1}, Pal, Pal), "The subtitles are 2.00 s late (50 frames) and were made for the film's 25 frames a second."},
        {Found({1, {1, 1}}, {1, 1}, Pal, Pal), "The subtitles are 0.04 s early (1 frame) and were made for the film's 25 frames a second."},
        // Half a frame rounds to the even frame, as the output's map does.
        {Found({-121, {1, 2}}, {1, 1}, Pal, Pal), "The subtitles are 2.40 s late (60 frames) and were made for the film's 25 frames a second."},
        {Found({1, {1, 3}}, {1, 1}, Ntsc, Ntsc), "The subtitles are already in sync with the film, at its 23.976 frames a second."},
        {Found({0, {1, 1}}, {960, 1001}, Ntsc, Pal),
         "The subtitles start in time and were made for 25 frames a second; the film runs at 23.976."},
        {Found({0, {1, 1}}, {5, 4}, FrameRate{30000, 1001}, Ntsc),
         "The subtitles start in time and were made for 23.976 frames a second; the film runs at 29.97."},
        // Neither the reference nor the subtitles state a rate.
        {Found({-60, {1, 1}}, {1, 1}, FramesOnlyRate, FramesOnlyRate, true), "The subtitles are 60 frames late in the reference's frames."},
        {Found({0, {1, 1}}, {25, 24}, FramesOnlyRate, FramesOnlyRate, true),
         "The subtitles start in time with the reference's frames. Their frames are counted 25/24 times as fast."},
    };
    for (const auto& c : cases) {
        // The confidence of 7.14 is shown to one decimal and the scores to two, so 0.1 becomes
        // 0.10.
        EXPECT_EQ(SyncFindingText(c.finding, "film.mkv", '.'), c.said + "\r\nConfidence 7.1 (score 0.88 against 0.10 at the next best offset).");
    }
}

TEST(SyncAnswerText, NumbersTakeTheDecimalSeparatorOfTheUser)
{
    EXPECT_EQ(SyncFindingText(Found({-60000, {1, 1001}}, {960, 1001}, Ntsc, Pal), "film.mkv", ','),
              "The subtitles are 2,50 s late (60 frames) and were made for 25 frames a second; the film runs at 23,976.\r\n"
              "Confidence 7,1 (score 0,88 against 0,10 at the next best offset).");
}

TEST(SyncAnswerText, TheFilmsWarningsFollowItsName)
{
    SyncProgramFinding finding = Found({-50, {1, 1}}, {1, 1}, Pal, Pal);
    finding.Warnings = {"its frames come at a variable rate", "another warning"};
    // Each warning becomes its own line after the confidence line, prefixed with the film's name.
    EXPECT_TRUE(SyncFindingText(finding, "film.mkv", '.')
                    .endsWith("next best offset).\r\nfilm.mkv: its frames come at a variable rate\r\nfilm.mkv: another warning"));
}

TEST(SyncAnswerText, ARefusalAndAFailureSayThatNothingWasWritten)
{
    SyncProgramFinding unsure = Found({-885, {1, 1}}, {1, 1}, Pal, Pal);
    // A confidence of 0.52 is shown to one decimal, with the user's comma, as 0,5.
    unsure.Found.Confidence = 0.52;
    unsure.Confident = false;
    EXPECT_EQ(SyncRefusalText(unsure, "film.mkv", ','),
              "No confident match was found between the subtitles and film.mkv (confidence 0,5).\r\nNothing was written.");
    EXPECT_EQ(SyncFailureText("film.mkv", "cannot be opened: Invalid data found when processing input"),
              "film.mkv cannot be opened: Invalid data found when processing input.\r\nNothing was written.");
    // A reason that already ends in a full stop gets no second one.
    EXPECT_EQ(SyncFailureText("film.mkv", "has no sound track."), "film.mkv has no sound track.\r\nNothing was written.")
        << "one full stop";
}

TEST(SyncAnswerText, RatesAsPeopleSayThem)
{
    const struct {
        FrameRate rate;
        QString said;
    } cases[] = {{Pal, "25"}, {{24, 1}, "24"}, {Ntsc, "23.976"}, {{30000, 1001}, "29.97"}, {{2997, 125}, "23.976"}, {{50, 2}, "25"}};
    for (const auto& c : cases) EXPECT_EQ(SpokenRate(c.rate, '.'), c.said) << c.rate.FractionText();
}

TEST(SyncAnswerLines, TheSyncProgramsLinesAreRead)
{
    const auto found = ReadSyncAnswerLine("found ratio=960/1001 offset-steps=-250/1 film-rate=24000/1001 frames-only=no "
                                          "input-rate=25/1 header-rate=none score=0.88 next=0.10 confidence=7.1 confident=yes");
    ASSERT_TRUE(found && std::holds_alternative<SyncProgramFinding>(*found));
    const SyncProgramFinding& answer = std::get<SyncProgramFinding>(*found);
    const SyncFinding& finding = answer.Found;
    // −250 steps are expected back as −1000 quarter steps, four to a step.
    EXPECT_EQ(finding.Offset, (StepOffset{-1000}));
    EXPECT_EQ(finding.Ratio, (PositiveFraction{960, 1001}));
    EXPECT_EQ(finding.Clock.Rate, Ntsc);
    EXPECT_FALSE(finding.Clock.FramesOnly);
    EXPECT_EQ(answer.InputRate, Pal);
    // header-rate=none reads as no header rate.
    EXPECT_FALSE(finding.HeaderRate);
    EXPECT_DOUBLE_EQ(finding.Score, 0.88);
    EXPECT_DOUBLE_EQ(finding.NextBestScore, 0.1);
    EXPECT_DOUBLE_EQ(finding.Confidence, 7.1);
    EXPECT_TRUE(answer.Confident);

    const auto warning = ReadSyncAnswerLine("warning its frames come at a variable rate");
    ASSERT_TRUE(warning && std::holds_alternative<SyncWarning>(*warning));
    EXPECT_EQ(std::get<SyncWarning>(*warning).Text, "its frames come at a variable rate");

    const auto progress = ReadSyncAnswerLine("progress 0.42");
    ASSERT_TRUE(progress && std::holds_alternative<SyncProgress>(*progress));
    EXPECT_DOUBLE_EQ(std::get<SyncProgress>(*progress).Done, 0.42);

    const auto failed = ReadSyncAnswerLine("failed film cannot be opened: Invalid data found when processing input");
    ASSERT_TRUE(failed && std::holds_alternative<SyncFailure>(*failed));
    // The word after "failed" picks which file failed; the rest of the line becomes the message.
    EXPECT_EQ(std::get<SyncFailure>(*failed).File, SyncFailure::Of::Film);
    EXPECT_EQ(std::get<SyncFailure>(*failed).Message, "cannot be opened: Invalid data found when processing input");
}

TEST(SyncAnswerLines, ALineThatIsNoneOfThemIsNoAnswer)
{
    const QByteArray found = "found ratio=1/1 offset-steps=0/1 film-rate=25/1 frames-only=no input-rate=25/1 header-rate=none "
                             "score=1 next=0 confidence=9 confident=yes";
    // The base line parses, so each variant below fails only because of its single change.
    ASSERT_TRUE(ReadSyncAnswerLine(found)) << "the line the others break";
    // Rejected lines: progress above 1 or not a number, an unknown keyword, and "failed" followed
    // by "disk". Also rejected are a zero denominator, a third of a step, a missing confidence, a
    // zero ratio and a frames-only value that is neither yes nor no.
    for (const QByteArray& line : {QByteArray("progress 1.5"), QByteArray("progress x"), QByteArray("hello"), QByteArray("failed disk full"),
                                  QByteArray(found).replace("offset-steps=0/1", "offset-steps=0/0"),
                                  QByteArray(found).replace("offset-steps=0/1", "offset-steps=1/3"),
                                  QByteArray(found).replace(" confidence=9", ""),
                                  QByteArray(found).replace("ratio=1/1", "ratio=0/1"),
                                  QByteArray(found).replace("frames-only=no", "frames-only=maybe")}) {
        EXPECT_FALSE(ReadSyncAnswerLine(line)) << line.toStdString();
    }
}

}  // namespace
}  // namespace cuesmith
