// Reading films' sound with FFmpeg: the frame rate the container and codec give, the sound decoded
// to speech sound from the film's start (its picture's), its sound tracks, and the failures the
// command line reports after the file name.
#include "tests/sync/SyncMedia.h"

#include "sync/film/FilmSound.h"
#include "sync/film/SpeechSound.h"
#include "sync/SyncErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <vector>

namespace cuesmith {
namespace {

struct ContainerCase {
    std::string Film;
    std::optional<PositiveFraction> FrameRate;

    friend std::ostream& operator<<(std::ostream& out, const ContainerCase& c) { return out << c.Film; }
};

class FilmSoundOf : public testing::TestWithParam<ContainerCase> {};

TEST_P(FilmSoundOf, StatesTheExactFrameRate)
{
    const FilmSound sound(SyncMedia(GetParam().Film));
    ASSERT_EQ(sound.VideoFrameRate().has_value(), GetParam().FrameRate.has_value());
    if (GetParam().FrameRate) {
        EXPECT_EQ(sound.VideoFrameRate()->Numerator(), GetParam().FrameRate->Numerator());
        EXPECT_EQ(sound.VideoFrameRate()->Denominator(), GetParam().FrameRate->Denominator());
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
                         testing::Values(ContainerCase{"film-25.mkv", PositiveFraction{25, 1}},
                                         ContainerCase{"film-ntsc.mp4", PositiveFraction{24000, 1001}},
                                         ContainerCase{"film-25.avi", PositiveFraction{25, 1}},
                                         ContainerCase{"film-ntsc.webm", PositiveFraction{24000, 1001}},
                                         // A 90 kHz clock, of the transport stream or of the MP4's video.
                                         ContainerCase{"film-25.ts", PositiveFraction{25, 1}},
                                         ContainerCase{"film-ntsc-90k.mp4", PositiveFraction{24000, 1001}},
                                         ContainerCase{"sound-only.flac", std::nullopt}));

TEST(FilmSoundRate, OfFramesAtAVariableRateIsTheirAverage)
{
    const FilmSound variable(SyncMedia("film-variable.mp4"));
    EXPECT_TRUE(variable.HasVariableFrameRate());
    ASSERT_TRUE(variable.VideoFrameRate());
    // 25 a second for 16 s, then 50.
    EXPECT_GT(variable.VideoFrameRate()->Value(), 40);
    EXPECT_LT(variable.VideoFrameRate()->Value(), 50);
    EXPECT_FALSE(FilmSound(SyncMedia("film-ntsc-90k.mp4")).HasVariableFrameRate());
}

std::vector<std::int16_t> DecodedSamples(FilmSound& sound)
{
    std::vector<std::int16_t> samples;
    sound.Decode([&](std::span<const std::int16_t> chunk) { samples.insert(samples.end(), chunk.begin(), chunk.end()); }, {});
    return samples;
}

// The seconds of sound before the first 10 ms in which it is not silent.
double SilentStart(FilmSound& sound)
{
    const std::vector<std::int16_t> samples = DecodedSamples(sound);
    const auto loud = std::find_if(samples.begin(), samples.end(), [](std::int16_t sample) { return std::abs(sample) > 100; });
    return static_cast<double>(loud - samples.begin()) / SpeechSampleRate;
}

TEST(FilmSoundOrigin, IsThePicturesStart)
{
    // The sound starts 2 s after the picture, as the container says: it is heard 2 s into the film.
    FilmSound late(SyncMedia("film-25-late-sound.mkv"));
    FilmSound original(SyncMedia("film-25.mkv"));
    EXPECT_NEAR(SilentStart(late) - SilentStart(original), 2.0, 0.03);
}

// How many samples later than in reference the sound of other is heard, the lag up to 20 ms either
// way that best matches its first ten seconds.
std::int64_t LagOf(const std::vector<std::int16_t>& other, const std::vector<std::int16_t>& reference)
{
    constexpr std::int64_t Reach = SpeechSampleRate / 50;
    const auto length = std::min<std::int64_t>(10 * SpeechSampleRate, static_cast<std::int64_t>(reference.size()));
    std::int64_t best = 0;
    double bestSum = -1;
    for (std::int64_t lag = -Reach; lag <= Reach; ++lag) {
        double sum = 0;
        for (std::int64_t i = Reach; i < length; ++i) {
            const auto j = static_cast<std::size_t>(i + lag);
            if (j < other.size()) sum += static_cast<double>(reference[static_cast<std::size_t>(i)]) * other[j];
        }
        if (sum > bestSum) bestSum = sum, best = lag;
    }
    return best;
}

TEST(FilmSoundOrigin, LeavesOutTheCodecsPrimingWhereTheTimestampsPutItBeforeThePicture)
{
    // The MP4's edit list skips AC-3's 256 samples of priming; remuxed into MPEG-TS or MKV, the same
    // packets start 5.3 ms before the picture instead, which must not delay the sound.
    FilmSound original(SyncMedia("film-ntsc.mp4"));
    const std::vector<std::int16_t> reference = DecodedSamples(original);
    for (const char* remuxed : {"film-ntsc.ts", "film-ntsc.mkv"}) {
        FilmSound sound(SyncMedia(remuxed));
        // Within Matroska's milliseconds.
        EXPECT_NEAR(static_cast<double>(LagOf(DecodedSamples(sound), reference)), 0, SpeechSampleRate / 1000 / 2) << remuxed;
    }
}

TEST(FilmSoundTracks, AreListedInTheFilmsOrderAndPicked)
{
    const FilmSound byDefault(SyncMedia("film-25-tracks.mkv"));
    ASSERT_EQ(byDefault.SoundTracks().size(), 2u);
    const SoundTrack& commentary = byDefault.SoundTracks()[0];
    const SoundTrack& speech = byDefault.SoundTracks()[1];
    EXPECT_EQ(commentary.Number, 1);
    EXPECT_EQ(commentary.Language, "eng");
    EXPECT_EQ(commentary.Title, "Commentary");
    EXPECT_TRUE(commentary.IsDefault);
    EXPECT_EQ(speech.Number, 2);
    EXPECT_EQ(speech.Language, "pol");
    EXPECT_EQ(speech.Title, "");
    EXPECT_FALSE(speech.IsDefault);
    EXPECT_EQ(byDefault.Track().Number, 1);

    const FilmSound second(SyncMedia("film-25-tracks.mkv"), 2);
    EXPECT_EQ(second.Track().Number, 2);
    EXPECT_EQ(TrackName(second.Track()), "track 2 (pol)");
    // A film of one track; MP4 says "und" where no language is given.
    const FilmSound single(SyncMedia("film-ntsc-90k.mp4"));
    ASSERT_EQ(single.SoundTracks().size(), 1u);
    EXPECT_EQ(TrackName(single.Track()), "track 1");
}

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

std::string FailureOf(const std::filesystem::path& film, std::optional<int> track = {})
{
    try {
        FilmSound sound(film, track);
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
    EXPECT_EQ(FailureOf(SyncMedia("no-sound.mkv"), 1), "has no sound track");
    EXPECT_EQ(FailureOf(SyncMedia("film-25-tracks.mkv"), 3), "has no sound track 3; it has 2");
    EXPECT_EQ(FailureOf(SyncMedia("film-25.mkv"), 0), "has no sound track 0; it has 1");
    // FFmpeg's own text for a code of its AC-3 decoder's that av_strerror does not know.
    EXPECT_EQ(FailureOf(SyncMedia("ac3-damaged.mkv")), "cannot be decoded: frame sync error");
}

TEST(FilmSoundFailure, RefusesWhatNoFilmIsBeforeDecodingIt)
{
    EXPECT_EQ(FailureOf(SyncMedia("absurd-rate.wav")),
              "cannot be opened: sound track 1 has 957123457 samples a second; the most is 768000");
    EXPECT_EQ(FailureOf(SyncMedia("long-header.mkv")),
              "cannot be opened: it declares a length of 111:06:40; the longest film allowed is 12 hours");
}

}  // namespace
}  // namespace cuesmith
