// The whole engine on films made by make_media.sh: speech found in the sound, cues aligned with it.
#include "tests/sync/SyncMedia.h"

#include "sync/alignment/Alignment.h"
#include "sync/alignment/AlignmentGuard.h"
#include "sync/film/FilmSound.h"
#include "sync/film/FilmSpeech.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <random>

namespace cuesmith {
namespace {

// PAL rate of 25 frames per second.
constexpr PositiveFraction Pal{25, 1};
// NTSC film rate of 24000/1001, about 23.976 frames per second.
constexpr PositiveFraction Ntsc{24000, 1001};

// The usual conversions, in the order a caller without a header line passes them.
const std::vector<PositiveFraction> UsualRatios = {
    {1, 1}, {25025, 24000}, {24000, 25025}, {25, 24}, {24, 25}, {1001, 1000}, {1000, 1001},
};

// What the caller passes for subtitles whose header line states their rate: the ratio it implies
// first, then 1, then the usual ones.
std::vector<PositiveFraction> HeaderFirst(PositiveFraction filmRate, PositiveFraction subtitleRate)
{
    // Over returns an optional, which is dereferenced here. A film at 25 with subtitles at
    // 24000/1001 gives 25025/24000.
    std::vector<PositiveFraction> ratios = {*filmRate.Over(subtitleRate)};
    // Skips the header's ratio among the usual ones so that it appears only once. For equal rates
    // that ratio is 1/1, and the list is just the usual one.
    for (const PositiveFraction& ratio : UsualRatios)
        if (ratio != ratios[0]) ratios.push_back(ratio);
    return ratios;
}

// One line for each ratio tried, giving offset, score, runner-up score and confidence, shown when
// a check fails.
std::string Describe(const Alignment& alignment)
{
    std::ostringstream text;
    for (const RatioMatch& match : alignment.Matches)
        text << match.Ratio.FractionText() << ": " << match.OffsetSeconds() << " s, "
             << match.Score << " (next " << match.NextBestScore << "), confidence " << match.Confidence << "\n";
    return text.str();
}

struct HeardFilm {
    std::optional<PositiveFraction> FrameRate;
    ActivitySeries Speech;
};

// Opens the named test media and returns its video frame rate, if any, with the speech activity
// detected in its sound.
HeardFilm Listen(const std::string& film)
{
    FilmSound sound(SyncMedia(film));
    return {sound.VideoFrameRate(), DetectSpeech(sound)};
}

// One case: the film, the rate the subtitles were timed at, the shift applied to their cues, and
// the ratio that alignment must pick.
struct SyncCase {
    std::string Film;
    PositiveFraction SubtitleRate;
    double ShiftSeconds;
    PositiveFraction ExpectedRatio;

    // Names the case in Google Test's output.
    friend std::ostream& operator<<(std::ostream& out, const SyncCase& c)
    {
        return out << c.Film << " subtitles at " << c.SubtitleRate.FractionText()
                   << " shifted " << c.ShiftSeconds << " s";
    }
};

class FilmSync : public testing::TestWithParam<SyncCase> {};

TEST_P(FilmSync, RecoversTheExactRatioAndTheOffsetWithinAFrame)
{
    const SyncCase& c = GetParam();
    const HeardFilm film = Listen(c.Film);
    // A sound-only file has no frame rate, so the subtitle rate is used as the film's.
    const PositiveFraction rate = film.FrameRate.value_or(c.SubtitleRate);
    // Cues for the known spoken spans, timed at the subtitle rate and moved by the shift.
    const auto cues = CuesAt(SpokenSpans(), c.SubtitleRate, c.ShiftSeconds);

    // Candidate ratios are tried in HeaderFirst's order.
    const Alignment alignment = AlignCues(film.Speech, ReferenceActivity::Speech, cues, rate, HeaderFirst(rate, c.SubtitleRate));

    SCOPED_TRACE(Describe(alignment));
    // For an NTSC film with PAL subtitles, 24000/1001 over 25 gives 24000/25025.
    EXPECT_EQ(alignment.Best().Ratio, c.ExpectedRatio);
    // A frame, beyond the rounding of the expected value in floating point.
    EXPECT_NEAR(alignment.Best().OffsetSeconds(), -c.ShiftSeconds, 1 / rate.Value() + 1e-9);
    // Besides the right answer, the guard must also trust it.
    EXPECT_TRUE(IsConfident(alignment));
}

// The cases convert the rate in both directions and include ratio 1, several containers, and a
// file with sound only. Shifts go both ways and include zero.
INSTANTIATE_TEST_SUITE_P(Films, FilmSync,
                         testing::Values(SyncCase{"film-25.mkv", Pal, 1.54, {1, 1}},
                                         SyncCase{"film-ntsc.mp4", Ntsc, -2.3, {1, 1}},
                                         SyncCase{"film-ntsc.mp4", Pal, 0, {24000, 25025}},
                                         SyncCase{"film-25.avi", Ntsc, 1.54, {25025, 24000}},
                                         SyncCase{"film-ntsc.webm", Pal, -0.8, {24000, 25025}},
                                         SyncCase{"film-51.mkv", Ntsc, 0.4, {25025, 24000}},
                                         SyncCase{"sound-only.flac", Pal, 3.2, {1, 1}}));

TEST(FilmSyncGuard, RefusesTheCuesOfAnotherFilm)
{
    const HeardFilm film = Listen("film-25.mkv");
    // Sentences of the same lengths in another order, with other pauses.
    std::mt19937 random(7);
    // The same span lengths in reverse order, each after a random pause of 0.5 to 4 seconds. The
    // fixed seed 7 makes the cues the same on every run.
    std::vector<TimeSpan> other;
    // The first cue starts after 1 s plus a pause.
    double at = 1;
    for (auto it = SpokenSpans().rbegin(); it != SpokenSpans().rend(); ++it) {
        at += 0.5 + std::uniform_real_distribution<double>(0, 3.5)(random);
        other.push_back({at, at + it->End - it->Start});
        // The next pause counts from the end of this span.
        at = other.back().End;
    }
    // Aligned at PAL with the usual ratios; real speech must not match these cues with confidence.
    const Alignment alignment = AlignCues(film.Speech, ReferenceActivity::Speech, CuesAt(other, Pal, 0), Pal, UsualRatios);
    EXPECT_FALSE(IsConfident(alignment)) << Describe(alignment);
}

TEST(FilmSyncGuard, RefusesAFilmWithoutSpeech)
{
    const HeardFilm film = Listen("no-speech.mkv");
    // With no speech in the sound, no ratio may be trusted.
    const Alignment alignment = AlignCues(film.Speech, ReferenceActivity::Speech, CuesAt(SpokenSpans(), Pal, 0), Pal, UsualRatios);
    EXPECT_FALSE(IsConfident(alignment)) << Describe(alignment);
}

TEST(FilmSyncGuard, KeepsRatioOneForSubtitlesAtTheFilmsRateWhateverTheHeaderSays)
{
    const HeardFilm film = Listen("film-25.mkv");
    // A header ratio listed ahead of 1/1, as a header that misstates the rate would place it.
    const std::vector<PositiveFraction> headerFirst = {{1001, 1000}, {1, 1}, {1000, 1001}, {25, 24}};
    // Cues at the film's own rate, shifted by 0.7 s.
    const Alignment alignment = AlignCues(film.Speech, ReferenceActivity::Speech, CuesAt(SpokenSpans(), Pal, 0.7), Pal, headerFirst);
    // Ratio 1 must win although it comes second among the candidates.
    EXPECT_EQ(alignment.Best().Ratio, (PositiveFraction{1, 1})) << Describe(alignment);
    EXPECT_TRUE(IsConfident(alignment)) << Describe(alignment);
}

}  // namespace
}  // namespace cuesmith
