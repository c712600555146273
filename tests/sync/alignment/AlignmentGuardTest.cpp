// The guard and the rate choice on made-up films heard as a detector hears real sound: half of the
// speech missed in runs, music and action partly taken for speech (HeardDialogue.h).
#include "tests/sync/alignment/HeardDialogue.h"

#include "sync/alignment/Alignment.h"
#include "sync/alignment/AlignmentGuard.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>

namespace cuesmith {
namespace {

// The same rate twice: as an exact fraction for AlignCues, and as a double for the Cues helper
// below.
constexpr PositiveFraction Ntsc{24000, 1001};
constexpr double NtscRate = 24000.0 / 1001;
constexpr Hearing Poorly{0.55, 0.24};
constexpr double TwentyTwoMinutes = 22 * 60;

// What the caller passes for a film of 24000/1001 and subtitles without a header line.
const std::vector<PositiveFraction> UsualRatios = {{1, 1},    {25025, 24000}, {24000, 25025}, {1001, 1000}, {1000, 1001}, {5, 4},
                                           {4, 5},    {25, 24},       {24, 25},       {25025, 30000}, {30000, 25025}};

// Like CuesAt, but takes the rate as a double, so the cases can use NtscRate or whole rates such
// as 24 and 25.
std::vector<Cue> Cues(const std::vector<TimeSpan>& lines, double subtitleRate, double shiftSeconds)
{
    std::vector<Cue> cues;
    const auto frame = [&](double seconds) { return static_cast<std::int32_t>(std::lround((seconds + shiftSeconds) * subtitleRate)); };
    for (const TimeSpan& line : lines) cues.push_back({frame(line.Start), frame(line.End)});
    return cues;
}

// Splits at size/2. With an odd count, the second half gets the extra line.
std::vector<TimeSpan> Half(const std::vector<TimeSpan>& lines, bool second)
{
    const auto middle = lines.begin() + static_cast<std::ptrdiff_t>(lines.size() / 2);
    return second ? std::vector<TimeSpan>(middle, lines.end()) : std::vector<TimeSpan>(lines.begin(), middle);
}

// Made on first call and shared by every test here. The parameter list below already calls it
// while the tests are being registered.
const HeardFilm& Film()
{
    static const HeardFilm film = MakeHeardFilm(TwentyTwoMinutes, Poorly, 1);
    return film;
}

struct GoodCase {
    const char* Name;
    std::vector<TimeSpan> Lines;
    double SubtitleRate;
    double ShiftSeconds;
    PositiveFraction Ratio;

    // Lets gtest print a failing parameter by its name rather than its bytes.
    friend std::ostream& operator<<(std::ostream& out, const GoodCase& c) { return out << c.Name; }
};

class AlignmentOfRealSound : public testing::TestWithParam<GoodCase> {};

TEST_P(AlignmentOfRealSound, AcceptsTheRightCuesAtTheRightRatioAndOffset)
{
    const GoodCase& c = GetParam();
    // Cues come from the film's own lines, so a correct result picks the case's ratio and an
    // offset that undoes the shift.
    const Alignment alignment = AlignCues(Film().Heard, ReferenceActivity::Speech, Cues(c.Lines, c.SubtitleRate, c.ShiftSeconds), Ntsc, UsualRatios);
    const RatioMatch& best = alignment.Best();
    EXPECT_EQ(best.Ratio, c.Ratio);
    // Speech starts up to 300 ms into its line and ends before it: the best offsets form a plateau.
    EXPECT_NEAR(best.OffsetSeconds(), -c.ShiftSeconds, 0.2);
    EXPECT_TRUE(IsConfident(alignment)) << best.Score << " (next " << best.NextBestScore << "), confidence " << best.Confidence;
}

// The expected ratio is the film's rate over the subtitles' rate. At 24 frames a second on a
// 24000/1001 film that is 1000/1001, and at 25 it is 24000/25025.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AlignmentOfRealSound,
    testing::Values(GoodCase{"in sync", Film().Lines, NtscRate, 0, {1, 1}},
                    GoodCase{"ten seconds late", Film().Lines, NtscRate, 10, {1, 1}},
                    GoodCase{"seven seconds early", Film().Lines, NtscRate, -7.3, {1, 1}},
                    // The film of the rejected ratio 1 (0.288 against 0.252 for the right one).
                    GoodCase{"made for 24", Film().Lines, 24, 1.5, {1000, 1001}},
                    GoodCase{"made for 25", Film().Lines, 25, -2, {24000, 25025}},
                    GoodCase{"first half", Half(Film().Lines, false), NtscRate, 2, {1, 1}},
                    GoodCase{"second half", Half(Film().Lines, true), NtscRate, 2, {1, 1}}),
    [](const testing::TestParamInfo<GoodCase>& param) {
        // Test names may hold only letters, digits and underscores, so "ten seconds late" becomes
        // "ten_seconds_late".
        std::string name = param.param.Name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(AlignmentGuard, ScoresHalfOfTheFilmAsSurelyAsTheWhole)
{
    // The whole film's lines, unshifted, set the score and confidence that each half is measured
    // against.
    const Alignment whole = AlignCues(Film().Heard, ReferenceActivity::Speech, Cues(Film().Lines, NtscRate, 0), Ntsc, UsualRatios);
    for (const bool second : {false, true}) {
        const Alignment half = AlignCues(Film().Heard, ReferenceActivity::Speech, Cues(Half(Film().Lines, second), NtscRate, 0), Ntsc, UsualRatios);
        // The other half of the film does not dilute the score; the confidence falls with the
        // square root of the length, not more.
        EXPECT_NEAR(half.Best().Score, whole.Best().Score, 0.05) << (second ? "second" : "first") << " half";
        EXPECT_GT(half.Best().Confidence, whole.Best().Confidence / 2) << (second ? "second" : "first") << " half";
    }
}

// One film length to refuse, with the seed its films are made from.
struct WrongCase {
    const char* Name;
    double Seconds;
    unsigned Seed;
};

TEST(AlignmentGuard, RefusesCuesThatDoNotFollowTheSpeechWithMargin)
{
    // Each wrong input is tried on a 22-minute film and on a two-hour one, because a longer film
    // gives chance matches more room.
    for (const WrongCase& c : {WrongCase{"22 minutes", TwentyTwoMinutes, 2}, WrongCase{"two hours", 7200, 3}}) {
        SCOPED_TRACE(c.Name);
        const HeardFilm film = MakeHeardFilm(c.Seconds, Poorly, c.Seed);
        // Adding 100 to the seed gives a different film of the same length, so its lines share no
        // timing with this film's speech.
        const HeardFilm another = MakeHeardFilm(c.Seconds, Poorly, c.Seed + 100);
        // This film has the same seed but false as its fourth argument, so its sound is the music
        // and effects without the dialogue.
        const HeardFilm musicOnly = MakeHeardFilm(c.Seconds, Poorly, c.Seed, false);
        const struct {
            const char* Name;
            // A reference into film or musicOnly, both of which outlive the array.
            const ActivitySeries& Heard;
            std::vector<TimeSpan> Lines;
        } inputs[] = {
            {"another film's lines", film.Heard, another.Lines},
            {"the lines with their gaps shuffled", film.Heard, ShuffledLines(film.Lines, c.Seed)},
            {"the lines on the music and effects alone", musicOnly.Heard, film.Lines},
        };
        for (const auto& input : inputs) {
            const Alignment alignment = AlignCues(input.Heard, ReferenceActivity::Speech, Cues(input.Lines, NtscRate, 0), Ntsc, UsualRatios);
            EXPECT_FALSE(IsConfident(alignment)) << input.Name;
            // The confidence must stay under half the minimum, not merely under it, so the refusal
            // has margin.
            EXPECT_LT(alignment.Best().Confidence, MinimumConfidence / 2) << input.Name;
        }
    }
}

TEST(AlignmentRateChoice, NeverStretchesCuesMadeForTheFilmsRate)
{
    // The ratio of a header line claiming 24 first, as the caller orders them.
    std::vector<PositiveFraction> headerFirst = {{1000, 1001}};
    // 1000/1001 is listed before every usual ratio, so a close call would favour it, yet the test
    // still requires 1.
    headerFirst.insert(headerFirst.end(), UsualRatios.begin(), UsualRatios.end());
    for (unsigned seed = 10; seed < 16; ++seed) {
        // Six films heard at different qualities. The Hearing values rise from {0.43, 0.05} by
        // 0.03 and 0.04 per seed, up to {0.58, 0.25} at seed 15.
        const HeardFilm film = MakeHeardFilm(TwentyTwoMinutes, {0.43 + 0.03 * (seed - 10), 0.05 + 0.04 * (seed - 10)}, seed);
        for (const std::vector<TimeSpan>& lines : {film.Lines, Half(film.Lines, false), Half(film.Lines, true)}) {
            // The cues are made at the film's own rate and shifted 3 s, so only the offset should
            // change, never the ratio.
            const Alignment alignment = AlignCues(film.Heard, ReferenceActivity::Speech, Cues(lines, NtscRate, 3), Ntsc, headerFirst);
            EXPECT_EQ(alignment.Best().Ratio, (PositiveFraction{1, 1})) << "seed " << seed << ", " << lines.size() << " lines";
        }
    }
}

}  // namespace
}  // namespace cuesmith
