// cuesmith-shift end to end: --sync-to, on the films that the sync tests make (make_media.sh): the
// shift and the rate found from the film's speech, and applied exactly to every frame number.
#include "tests/cli/CuesmithShiftFixture.h"
#include "tests/sync/SyncMedia.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace cuesmith::testing {
namespace {

// The media's sentences as MicroDVD lines timed at rate, shiftSeconds late, with a header line
// that states the rate when header is true.
std::string SubtitlesAt(double rate, const std::string& rateText, double shiftSeconds, bool header = true,
                        const std::vector<TimeSpan>& spans = SpokenSpans())
{
    std::string text = header ? "{1}{1}" + rateText + "\r\n" : "";
    for (const TimeSpan& span : spans) {
        text += "{" + std::to_string(std::lround((span.Start + shiftSeconds) * rate)) + "}{" +
                std::to_string(std::lround((span.End + shiftSeconds) * rate)) + "}{y:i}Words\r\n";
    }
    return text;
}

// The frames of the subtitle lines of a MicroDVD text, the header line left out.
std::vector<long> FramesOf(const std::string& text)
{
    std::vector<long> frames;
    for (std::size_t line = 0; line < text.size();) {
        long start = 0;
        long end = 0;
        int read = 0;
        if (std::sscanf(text.c_str() + line, "{%ld}{%ld}{y:i}%n", &start, &end, &read) == 2 && read > 0) {
            frames.push_back(start);
            frames.push_back(end);
        }
        const std::size_t next = text.find('\n', line);
        line = next == std::string::npos ? text.size() : next + 1;
    }
    return frames;
}

// The map that the film's speech calls for, from each input frame, within frames (one unless
// said): the input was timed for subtitleRate and shiftSeconds late, so frame f belongs at
// (f / subtitleRate - shift) in the film, frame (f / subtitleRate - shift) * filmRate.
void ExpectMapped(const std::string& input, const std::string& output, double subtitleRate, double shiftSeconds,
                  double filmRate, double frames = 1)
{
    const std::vector<long> before = FramesOf(input);
    const std::vector<long> after = FramesOf(output);
    ASSERT_EQ(before.size(), 2 * SpokenSpans().size()) << input;
    ASSERT_EQ(after.size(), before.size()) << output;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const double expected = (static_cast<double>(before[i]) / subtitleRate - shiftSeconds) * filmRate;
        // Beyond what the expected frame's own rounding in floating point adds.
        EXPECT_NEAR(static_cast<double>(after[i]), expected, frames + 1e-9) << "frame " << i << ", " << before[i] << " before";
    }
}

constexpr double Ntsc = 24000.0 / 1001;

TEST_F(CuesmithShift, SyncToAFilmFindsTheShiftAndTheRate)
{
    struct Case {
        std::string film;
        double filmRate;
        double subtitleRate;
        double shiftSeconds;
        std::string subtitles;
        std::string header;  // of the output
        std::string found;   // the report's "rate ... -> ..."
    };
    const Case cases[] = {
        // Late by 1.54 s, and timed for the PAL version of an NTSC film.
        {"film-ntsc.mp4", Ntsc, 25, 1.54, SubtitlesAt(25, "25", 1.54), "{1}{1}23.976023976024\r\n", "rate 25 -> 24000/1001"},
        // The same without a header line: the rate is found all the same.
        {"film-ntsc.mp4", Ntsc, 25, 1.54, SubtitlesAt(25, "25", 1.54, false), "", "rate 25 -> 24000/1001"},
        // Early by 0.8 s, timed for NTSC on a PAL film; MKV with AAC.
        {"film-25.mkv", 25, 23.976, -0.8, SubtitlesAt(Ntsc, "23.976", -0.8), "{1}{1}25\r\n", "rate 23.976 -> 25"},
        // Only late, in the right rate, which is kept; AVI with MP3.
        {"film-25.avi", 25, 25, 2.0, SubtitlesAt(25, "25", 2.0), "{1}{1}25\r\n", "rate 25 -> 25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.film + " " + c.found);
        Write("in.sub", c.subtitles);
        const ProgramResult result = Run({"--sync-to", SyncMedia(c.film).string(), "-f", "in.sub", "out.sub"});
        ASSERT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_NE(result.Err.find("cuesmith-shift: in.sub: "), std::string::npos) << result.Err;
        EXPECT_NE(result.Err.find(c.found + ", score "), std::string::npos) << result.Err;
        // The score, the next best and how sure the match is, in one line: "score 0.86 (next 0.20), confidence 7.1".
        EXPECT_TRUE(std::regex_search(result.Err, std::regex(", score 0\\.[0-9]{2} \\(next 0\\.[0-9]{2}\\), confidence [0-9]+\\.[0-9]\n")))
            << result.Err;
        const std::string output = Read("out.sub");
        EXPECT_EQ(output.substr(0, c.header.size()), c.header);
        ExpectMapped(c.subtitles, output, c.subtitleRate, c.shiftSeconds, c.filmRate);
        // Every byte that is not a frame number or the header's rate is kept.
        const auto body = [](const std::string& text) {
            return std::regex_replace(text.substr(text.rfind("{1}{1}", 0) == 0 ? text.find('\n') + 1 : 0),
                                      std::regex("\\{-?[0-9]+\\}"), "{}");
        };
        EXPECT_EQ(body(output), body(c.subtitles));
    }
}

TEST_F(CuesmithShift, SyncToFilmsOfOtherClocksAndTracks)
{
    struct Case {
        std::string film;
        Arguments options;
        double filmRate;
        double subtitleRate;
        double shiftSeconds;  // of the speech as the film has it
        std::string subtitles;
        std::string header;  // of the output
        std::string found;   // of the report's "rate ... -> ..."
    };
    const Case cases[] = {
        // MPEG-TS: a 90 kHz clock, and both streams starting 1.5 s into it.
        {"film-25.ts", {}, 25, 25, 1.54, SubtitlesAt(25, "25", 1.54), "{1}{1}25\r\n", "rate 25 -> 25"},
        // An MP4 whose video counts time at 90 kHz, for subtitles timed for 23.976 (which is 24000/1001
        // within a frame over the film, so the ratio found may be either).
        {"film-ntsc-90k.mp4", {}, Ntsc, 23.976, -0.8, SubtitlesAt(Ntsc, "23.976", -0.8), "{1}{1}23.976023976024\r\n",
         " -> 24000/1001"},
        // The sound starts 2 s after the picture: the speech is heard 2 s later in the film.
        {"film-25-late-sound.mkv", {}, 25, 25, 1.54 - 2, SubtitlesAt(25, "25", 1.54), "{1}{1}25\r\n", "rate 25 -> 25"},
        // The speech is the second sound track; the default one is a commentary.
        {"film-25-tracks.mkv", {"--audio-track=2"}, 25, 25, 1.54, SubtitlesAt(25, "25", 1.54), "{1}{1}25\r\n",
         "rate 25 -> 25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.film);
        Write("in.sub", c.subtitles);
        Arguments arguments = {"--sync-to", SyncMedia(c.film).string(), "-f", "in.sub", "out.sub"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ProgramResult result = Run(arguments);
        ASSERT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_EQ(result.Err.rfind("cuesmith-shift: in.sub: ", 0), 0u) << result.Err;
        EXPECT_NE(result.Err.find(c.found + ", score "), std::string::npos) << result.Err;
        const std::string output = Read("out.sub");
        EXPECT_EQ(output.substr(0, c.header.size()), c.header);
        ExpectMapped(c.subtitles, output, c.subtitleRate, c.shiftSeconds, c.filmRate);
    }
}

TEST_F(CuesmithShift, SyncToAFilmOfVariableRateFollowsItsAverageAndSaysSo)
{
    const std::string input = SubtitlesAt(25, "25", 1.54);
    Write("in.sub", input);
    const std::string film = SyncMedia("film-variable.mp4").string();
    const ProgramResult result = Run({"--sync-to", film, "-f", "in.sub", "out.sub"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const std::string warning =
        "cuesmith-shift: " + film + ": its frames come at a variable rate; the subtitles follow their average, ";
    ASSERT_EQ(result.Err.rfind(warning, 0), 0u) << result.Err;
    const std::size_t at = warning.size();
    const std::string averageText = result.Err.substr(at, result.Err.find(' ', at) - at);
    const double average = std::stod(averageText);
    // 25 frames a second for 16 s, then 50; the output's header line states the same rate.
    EXPECT_GT(average, 40);
    EXPECT_LT(average, 50);
    const std::string output = Read("out.sub");
    EXPECT_EQ(output.rfind("{1}{1}" + averageText + "\r\n", 0), 0u) << output;
    // The map's rate is the average; its offset is found to within 50 ms here, which at 45 frames a
    // second (22 ms a frame) is more than two frames.
    ExpectMapped(input, output, 25, 1.54, average, 3);
}

TEST_F(CuesmithShift, SyncToTriesTheOtherTracksWhenTheDefaultOneIsACommentary)
{
    // Track 1, the default, holds no speech of the subtitles; track 2 (pol) does, and is named.
    const std::string input = SubtitlesAt(25, "25", 1.54);
    Write("in.sub", input);
    const std::string film = SyncMedia("film-25-tracks.mkv").string();
    ProgramResult result = Run({"--sync-to", film, "in.sub", "out.sub"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_NE(result.Err.find("confidence "), std::string::npos) << result.Err;
    EXPECT_EQ(result.Err.substr(result.Err.size() - std::string(", track 2 (pol)\n").size()), ", track 2 (pol)\n") << result.Err;
    ExpectMapped(input, Read("out.sub"), 25, 1.54, 25);

    // Asked for the commentary, it is refused, and the other track is not tried.
    result = Run({"--sync-to", film, "--audio-track=1", "-f", "in.sub", "out2.sub"});
    EXPECT_EQ(result.ExitStatus, 1) << result.Err;
    EXPECT_EQ(result.Err.rfind("cuesmith-shift: in.sub: no confident match with " + film, 0), 0u) << result.Err;
    EXPECT_FALSE(Exists("out2.sub"));

    result = Run({"--sync-to", film, "--audio-track=3", "in.sub", "out3.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: " + film + ": has no sound track 3; it has 2\n");
    EXPECT_FALSE(Exists("out3.sub"));
}

TEST_F(CuesmithShift, SyncToRefusesWhatItIsNotSureOf)
{
    // Subtitles of another film: the same lines at other times.
    std::vector<TimeSpan> other;
    for (std::size_t i = 0; i < SpokenSpans().size(); ++i) {
        const double at = 3.0 + 7.3 * static_cast<double>((i * 5) % SpokenSpans().size());
        other.push_back({at, at + 1.5});
    }
    const struct {
        std::string film;
        std::string subtitles;
    } cases[] = {
        {"film-ntsc.mp4", SubtitlesAt(25, "25", 0, true, other)},
        {"no-speech.mkv", SubtitlesAt(25, "25", 1.54)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.film);
        Write("in.sub", c.subtitles);
        const std::string film = SyncMedia(c.film).string();
        const ProgramResult result = Run({"--sync-to", film, "in.sub", "out.sub"});
        EXPECT_EQ(result.ExitStatus, 1) << result.Err;
        EXPECT_EQ(result.Err.rfind("cuesmith-shift: in.sub: no confident match with " + film + " (score ", 0), 0u) << result.Err;
        EXPECT_NE(result.Err.find("); nothing written\n"), std::string::npos) << result.Err;
        EXPECT_FALSE(Exists("out.sub"));
    }
}

TEST_F(CuesmithShift, SyncToASubtitleReference)
{
    // A SubRip file of the speech, and a MicroDVD file in sync with the film.
    std::string srt;
    int number = 1;
    const auto time = [](double seconds) {
        char text[32];
        const long ms = std::lround(seconds * 1000);
        std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld,%03ld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
        return std::string(text);
    };
    for (const TimeSpan& span : SpokenSpans()) {
        srt += std::to_string(number++) + "\r\n" + time(span.Start) + " --> " + time(span.End) + "\r\nWords\r\n\r\n";
    }
    Write("reference.srt", srt);
    Write("reference.sub", SubtitlesAt(Ntsc, "23.976", 0));
    const std::string input = SubtitlesAt(25, "25", 1.54);
    Write("in.sub", input);
    for (const std::string reference : {"reference.srt", "reference.sub"}) {
        SCOPED_TRACE(reference);
        const ProgramResult result = Run({"--sync-to", reference, "-f", "in.sub", "out.sub"});
        ASSERT_EQ(result.ExitStatus, 0) << result.Err;
        // A SubRip file has no frame rate: the input's header gives it, and the shift is all there is.
        if (reference == "reference.srt") ExpectMapped(input, Read("out.sub"), 25, 1.54, 25);
        else ExpectMapped(input, Read("out.sub"), 25, 1.54, 23.976);
    }
}

TEST_F(CuesmithShift, SyncToReadsTheReferenceOnceForABatchAndStreams)
{
    const std::string a = SubtitlesAt(25, "25", 1.54);
    const std::string b = SubtitlesAt(25, "25", -0.7);
    Write("a.sub", a);
    Write("b.sub", b);
    const std::string film = SyncMedia("film-ntsc.mp4").string();
    std::filesystem::create_directories(folder_ / "out");
    ProgramResult result = Run({"--sync-to", film, "-d", "out", "a.sub", "b.sub"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    ExpectMapped(a, Read("out/a.sub"), 25, 1.54, Ntsc);
    ExpectMapped(b, Read("out/b.sub"), 25, -0.7, Ntsc);

    // Standard input is read twice, for its cues and for its conversion.
    result = Run({"--sync-to", film, "-", "-"}, a);
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    ExpectMapped(a, result.Out, 25, 1.54, Ntsc);
    EXPECT_EQ(result.Err.rfind("cuesmith-shift: standard input: -37 frames (-1.5", 0), 0u)
        << result.Err;

    // A dry run says what it found and writes nothing.
    result = Run({"-n", "--sync-to", film, "a.sub", "new.sub"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err.rfind("cuesmith-shift: a.sub: -37 frames (-1.5", 0), 0u) << result.Err;
    EXPECT_FALSE(Exists("new.sub"));
}

TEST_F(CuesmithShift, SyncToFailuresNameTheFile)
{
    Write("in.sub", SubtitlesAt(25, "25", 1.54));
    Write("in-without-header.sub", SubtitlesAt(25, "25", 1.54, false));
    Write("empty.sub", "{1}{1}25\r\nno lines\r\n");
    const std::string notMedia = SyncMedia("not-media.mkv").string();
    const std::string noSound = SyncMedia("no-sound.mkv").string();
    const std::string soundOnly = SyncMedia("sound-only.flac").string();
    const std::string absurdRate = SyncMedia("absurd-rate.wav").string();
    const std::string longHeader = SyncMedia("long-header.mkv").string();
    const std::string damaged = SyncMedia("ac3-damaged.mkv").string();
    const struct {
        Arguments arguments;
        std::string err;
    } cases[] = {
        {{"--sync-to", noSound, "in.sub", "out.sub"}, "cuesmith-shift: " + noSound + ": has no sound track\n"},
        {{"--sync-to", "missing.mkv", "in.sub", "out.sub"}, "cuesmith-shift: missing.mkv: cannot be opened: "},
        {{"--sync-to", notMedia, "in.sub", "out.sub"},
         "cuesmith-shift: " + notMedia + ": is neither a film nor a subtitle file (SubRip or MicroDVD)\n"},
        {{"--sync-to", soundOnly, "in-without-header.sub", "out.sub"},
         "cuesmith-shift: in-without-header.sub: has no frame-rate header line such as {1}{1}25, nor has " + soundOnly +
             " a frame rate: give --fps RATE\n"},
        {{"--sync-to", soundOnly, "empty.sub", "out.sub"}, "cuesmith-shift: empty.sub: has no subtitle lines to align; nothing written\n"},
        {{"--sync-to", "empty.sub", "in.sub", "out.sub"}, "cuesmith-shift: empty.sub: has no subtitle line to align with\n"},
        {{"--sync-to", "empty.sub", "in.sub", "out.sub", "--audio-track=2"},
         "cuesmith-shift: empty.sub: is a subtitle file: it has no sound track to pick\n"},
        // Files that no film is, refused before their sound is decoded, and damaged sound.
        {{"--sync-to", absurdRate, "in.sub", "out.sub"},
         "cuesmith-shift: " + absurdRate + ": cannot be opened: sound track 1 has 957123457 samples a second; the most is 768000\n"},
        {{"--sync-to", longHeader, "in.sub", "out.sub"},
         "cuesmith-shift: " + longHeader +
             ": cannot be opened: it declares a length of 111:06:40; the longest film allowed is 12 hours\n"},
        {{"--sync-to", damaged, "in.sub", "out.sub"}, "cuesmith-shift: " + damaged + ": cannot be decoded: frame sync error\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1] + " " + c.arguments[2]);
        const ProgramResult result = Run(c.arguments);
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err.substr(0, c.err.size()), c.err);
        EXPECT_FALSE(Exists("out.sub"));
    }
}

// Its container declares the length that its sound's timestamps jump to: refused on opening.
TEST_F(CuesmithShift, SyncToRefusesAFilmWhoseSoundJumpsPastTwelveHours)
{
    Write("in.sub", SubtitlesAt(25, "25", 1.54));
    const std::string film = SyncMedia("jump-100-hours.mkv").string();
    const ProgramResult result = Run({"--sync-to", film, "in.sub", "out.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err.rfind("cuesmith-shift: " + film + ": cannot be opened: it declares a length of 100:00:04; the longest film allowed is 12 hours", 0), 0u)
        << result.Err;
    EXPECT_FALSE(Exists("out.sub"));
}

TEST_F(CuesmithShift, SyncToANtscVideoFilmPutsEverySubtitleEndWithinAFrame)
{
    // At 30000/1001 a frame is 3.3 steps of 10 ms: the offset keeps its fraction of a frame, and
    // each frame number is rounded once. Shifts whose peak the alignment finds on its step (at
    // 1.37 s it is two steps early, 0.6 frames, which is the alignment's to narrow).
    constexpr double rate = 30000.0 / 1001;
    for (const double shift : {0.5, 2.113, 4.005, -3.27}) {
        SCOPED_TRACE(shift);
        const std::string input = SubtitlesAt(rate, "", shift, false);
        Write("in.sub", input);
        const ProgramResult result = Run({"--sync-to", SyncMedia("film-2997.mkv").string(), "-f", "in.sub", "out.sub"});
        ASSERT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_NE(result.Err.find("rate 30000/1001 -> 30000/1001, score "), std::string::npos) << result.Err;
        const std::vector<long> after = FramesOf(Read("out.sub"));
        ASSERT_EQ(after.size(), 2 * SpokenSpans().size());
        for (std::size_t i = 0; i < SpokenSpans().size(); ++i) {
            EXPECT_NEAR(static_cast<double>(after[2 * i + 1]), SpokenSpans()[i].End * rate, 1.0) << "subtitle " << i;
        }
    }
}

TEST_F(CuesmithShift, SyncToAMicroDvdReferenceWithoutARateCountsFrames)
{
    // A translation against the subtitles in sync: both count frames of the film, neither says at
    // what rate. The reference is in sync; the input 40 frames late, then timed for 25 against 24.
    const auto lines = [](double scale, long late) {
        std::string text;
        for (const TimeSpan& span : SpokenSpans()) {
            text += "{" + std::to_string(std::lround(span.Start * 24 * scale) + late) + "}{" +
                    std::to_string(std::lround(span.End * 24 * scale) + late) + "}{y:i}Words\r\n";
        }
        return text;
    };
    Write("reference.sub", lines(1, 0));
    const struct {
        std::string input;
        double scale;
        long late;
        std::string found;
    } cases[] = {
        {lines(1, 40), 1, 40, "in.sub: -40 frames (no frame rate), frames x 1, score "},
        {lines(25.0 / 24, 0), 25.0 / 24, 0, "in.sub: +0 frames (no frame rate), frames x 24/25, score "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        Write("in.sub", c.input);
        const ProgramResult result = Run({"--sync-to", "reference.sub", "-f", "in.sub", "out.sub"});
        ASSERT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_NE(result.Err.find(c.found), std::string::npos) << result.Err;
        const std::string output = Read("out.sub");
        EXPECT_EQ(output.find("{1}{1}"), std::string::npos) << "no header line is written";
        const std::vector<long> before = FramesOf(c.input), after = FramesOf(output);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(after[i]), (static_cast<double>(before[i]) - static_cast<double>(c.late)) / c.scale, 1.0)
                << "frame " << i;
        }
    }
    // One side with a rate and the other without: the rate rule holds as ever.
    Write("in.sub", "{1}{1}25\r\n" + lines(1, 40));
    const ProgramResult result = Run({"--sync-to", "reference.sub", "in.sub", "refused.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: in.sub: has a frame-rate header line, but reference.sub has none: give --fps RATE\n");
    EXPECT_FALSE(Exists("refused.sub"));
}

}  // namespace
}  // namespace cuesmith::testing
