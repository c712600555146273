// --sync-to in the user's language: the references' refusals, the report of what was found with
// its plural forms and track, and the refusal of an unsure match, in Czech under LANGUAGE=cs and
// byte for byte in English under C.
#include "tests/cli/CuesmithShiftFixture.h"
#include "tests/sync/SyncMedia.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace cuesmith::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> InCzech = {"LC_ALL=C.UTF-8", "LANGUAGE=cs"};

// The media's sentences as MicroDVD lines at 25 frames a second, shiftSeconds late.
std::string SubtitlesAt25(double shiftSeconds)
{
    std::string text = "{1}{1}25\r\n";
    for (const TimeSpan& span : SpokenSpans()) {
        text += "{" + std::to_string(std::lround((span.Start + shiftSeconds) * 25)) + "}{" +
                std::to_string(std::lround((span.End + shiftSeconds) * 25)) + "}Words\r\n";
    }
    return text;
}

using SyncLanguage = CuesmithShift;

TEST_F(SyncLanguage, ReferenceRefusalsInCzechAndInEnglish)
{
    const std::string tracks = SyncMedia("film-25-tracks.mkv").string();
    const struct {
        std::function<void(const fs::path& folder)> make;  // makes the reference in folder
        std::string reference;
        std::vector<std::string> options;
        std::string czech;    // after "cuesmith-shift: REFERENCE: "
        std::string english;  // the same, under C
    } cases[] = {
        {[](const fs::path& f) { fs::create_directory(f / "ref.srt"); }, "ref.srt", {}, "je složka", "is a folder"},
        {[](const fs::path& f) { WriteFile(f / "ref.mkv", ""); }, "ref.mkv", {}, "je prázdný", "is empty"},
        {[](const fs::path& f) { WriteFile(f / "ref", "#EXTM3U\n"); }, "ref", {}, "není film ani soubor titulků (SubRip nebo MicroDVD)",
         "is neither a film nor a subtitle file (SubRip or MicroDVD)"},
        {[](const fs::path& f) { WriteFile(f / "ref.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:0x,000 --> 1\n"); }, "ref.srt", {},
         "řádek 6: není čas titulku", "line 6: not a cue time"},
        // The plural forms: 24 hours is Czech's third form, 2 tracks its second.
        {[](const fs::path& f) { WriteFile(f / "ref.srt", "1\n99999999999:00:00,000 --> 99999999999:00:01,000\nA\n"); }, "ref.srt", {},
         "titulek končí po 24 hodinách", "a cue ends after 24 hours"},
        {[](const fs::path&) {}, tracks, {"--audio-track=3"}, "nemá zvukovou stopu 3; má 2 stopy", "has no sound track 3; it has 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        Empty();
        Write("in.sub", "{1}{1}25\n{100}{150}Hello\n");
        c.make(folder_);
        Arguments arguments{"--sync-to", c.reference};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), {"in.sub", "out.sub"});
        const ProgramResult czech = Run(arguments, "", InCzech);
        EXPECT_EQ(czech.ExitStatus, 1);
        EXPECT_EQ(czech.Err, "cuesmith-shift: " + c.reference + ": " + c.czech + "\n");
        const ProgramResult english = Run(arguments);
        EXPECT_EQ(english.ExitStatus, 1);
        EXPECT_EQ(english.Err, "cuesmith-shift: " + c.reference + ": " + c.english + "\n");
        EXPECT_FALSE(Exists("out.sub"));
    }
}

TEST_F(SyncLanguage, TheReportAndTheRefusalInCzechAndInEnglish)
{
    Write("in.sub", SubtitlesAt25(1.54));
    const std::string tracks = SyncMedia("film-25-tracks.mkv").string();
    const std::string silent = SyncMedia("no-speech.mkv").string();
    const struct {
        std::vector<std::string> environment;
        std::string found;    // a pattern of the line after "cuesmith-shift: in.sub: "
        std::string refused;  // the line after it, up to the score's digits
        std::string nothing;  // how the refusal ends
    } cases[] = {
        {InCzech, R"(-3[89] snímků \(-1\.5[0-9] s\), snímkování 25 -> 25, skóre 0\.[0-9]{2} \(další 0\.[0-9]{2}\), jistota [0-9.]+, stopa 2 \(pol\))",
         "žádná jistá shoda s " + silent + " (skóre ", "); nic nebylo zapsáno\n"},
        {{}, R"(-3[89] frames \(-1\.5[0-9] s\), rate 25 -> 25, score 0\.[0-9]{2} \(next 0\.[0-9]{2}\), confidence [0-9.]+, track 2 \(pol\))",
         "no confident match with " + silent + " (score ", "); nothing written\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        ProgramResult result = Run({"--sync-to", tracks, "-f", "in.sub", "out.sub"}, "", c.environment);
        EXPECT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_TRUE(std::regex_match(result.Err, std::regex("cuesmith-shift: in\\.sub: " + c.found + "\n"))) << result.Err;

        result = Run({"--sync-to", silent, "-f", "in.sub", "out2.sub"}, "", c.environment);
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err.rfind("cuesmith-shift: in.sub: " + c.refused, 0), 0u) << result.Err;
        EXPECT_TRUE(result.Err.ends_with(c.nothing)) << result.Err;
        EXPECT_FALSE(Exists("out2.sub"));
    }
}

}  // namespace
}  // namespace cuesmith::testing
