// Reading films' sound with FFmpeg: the frame rate the container states, the sound decoded at
// 16 kHz from the film's start, and the failures the command line reports after the file name.
#include "tests/sync/SyncMedia.h"

#include "sync/film/FilmSound.h"
#include "sync/film/SpeechSound.h"
#include "sync/SyncErrors.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace cuesmith {
namespace {

struct ContainerCase {
    std::string Film;
    std::optional<Fraction> FrameRate;

    friend std::ostream& operator<<(std::ostream& out, const ContainerCase& c) { return out << c.Film; }
};

class FilmSoundOf : public testing::TestWithParam<ContainerCase> {};

TEST_P(FilmSoundOf, StatesTheExactFrameRate)
{
    const FilmSound sound(SyncMedia(GetParam().Film));
    ASSERT_EQ(sound.VideoFrameRate().has_value(), GetParam().FrameRate.has_value());
    if (GetParam().FrameRate) {
        EXPECT_EQ(sound.VideoFrameRate()->Numerator, GetParam().FrameRate->Numerator);
        EXPECT_EQ(sound.VideoFrameRate()->Denominator, GetParam().FrameRate->Denominator);
    }
}

TEST_P(FilmSoundOf, DecodesTheWholeSoundAtSixteenKilohertz)
{
    FilmSound sound(SyncMedia(GetParam().Film));
    std::size_t samples = 0;
    sound.Decode([&](std::span<const std::int16_t> chunk) { samples += chunk.size(); }, {});
    // Encoders pad the last packet: AAC and MP3 by up to a frame, about 25 ms at 48 kHz.
    EXPECT_NEAR(static_cast<double>(samples) / SpeechSampleRate, SoundSeconds(), 0.06);
}

INSTANTIATE_TEST_SUITE_P(Containers, FilmSoundOf,
                         testing::Values(ContainerCase{"film-25.mkv", Fraction{25, 1}},
                                         ContainerCase{"film-ntsc.mp4", Fraction{24000, 1001}},
                                         ContainerCase{"film-25.avi", Fraction{25, 1}},
                                         ContainerCase{"film-ntsc.webm", Fraction{24000, 1001}},
                                         ContainerCase{"sound-only.flac", std::nullopt}));

TEST(FilmSoundProgress, RisesFromZeroToOneInSmallSteps)
{
    FilmSound sound(SyncMedia("film-25.mkv"));
    std::vector<double> told;
    sound.Decode([](std::span<const std::int16_t>) {}, [&](double done) { told.push_back(done); });
    ASSERT_GT(told.size(), 100u);
    EXPECT_EQ(told.front(), 0);
    EXPECT_EQ(told.back(), 1);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    for (std::size_t i = 1; i < told.size(); ++i) EXPECT_LT(told[i] - told[i - 1], 0.05) << "at report " << i;
}

std::string FailureOf(const std::filesystem::path& film)
{
    try {
        FilmSound sound(film);
        sound.Decode([](std::span<const std::int16_t>) {}, {});
    } catch (const EFilmError& failure) {
        return failure.what();
    }
    return "no failure";
}

TEST(FilmSoundFailure, NamesWhatIsWrongWithTheFile)
{
    EXPECT_EQ(FailureOf(SyncMedia("not-media.mkv")), "cannot be opened: Invalid data found when processing input");
    EXPECT_EQ(FailureOf(SyncMedia("missing.mkv")), "cannot be opened: No such file or directory");
    EXPECT_EQ(FailureOf(SyncMedia("no-sound.mkv")), "has no sound track");
}

}  // namespace
}  // namespace cuesmith
