/*
 * Tests ParseCommandLine: which task a line asks for, how the shift, files, folder and options
 * land in CommandLine's fields, and the exact text of each UsageError. Options may sit anywhere
 * among the arguments and may take the short, bundled, attached and abbreviated forms of GNU
 * getopt_long. Described turns a parsed line into one string, so that a GNU form can be compared
 * whole with its spelled-out equivalent. SeparatorScope sets the decimal separator that arguments
 * are read with, and restores it when the scope ends.
 */
#include "cli/CommandLine.h"

#include "runtime/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cuesmith {
namespace {

using Arguments = std::vector<std::string>;
using Task = CommandLine::Task;

// Brackets each argument so that empty arguments and spaces stay visible in a trace: {"", "in"}
// gives "[][in]".
std::string Joined(const Arguments& arguments)
{
    std::string text;
    for (const std::string& argument : arguments) text += "[" + argument + "]";
    return text;
}

// Three plain arguments are the shift, the one input and the output, with every option left off.
TEST(CommandLine, OneFile)
{
    const CommandLine line = ParseCommandLine({"25", "in.sub", "out.sub"});
    EXPECT_EQ(line.Request, Task::Convert);
    EXPECT_EQ(line.ShiftText, "25");
    EXPECT_EQ(line.Inputs, Arguments({"in.sub"}));
    EXPECT_EQ(line.Output, "out.sub");
    EXPECT_FALSE(line.Folder);
    EXPECT_FALSE(line.Rates);
    EXPECT_FALSE(line.Force);
    EXPECT_FALSE(line.Verbose);
}

TEST(CommandLine, BatchWithOptionsAnywhere)
{
    // -d takes the argument after it as its folder, so "out" is not an input while both a.sub and
    // b.sub are, and the options may come before, between and after the files.
    const CommandLine line = ParseCommandLine({"-12", "a.sub", "-d", "out", "--force", "b.sub", "--verbose"});
    EXPECT_EQ(line.ShiftText, "-12");
    EXPECT_EQ(line.Folder, "out");
    EXPECT_EQ(line.Inputs, Arguments({"a.sub", "b.sub"}));
    EXPECT_TRUE(line.Force);
    EXPECT_TRUE(line.Verbose);
}

// Negative shifts and the standard streams must never be taken for options.
TEST(CommandLine, ArgumentsThatLookLikeOptionsButAreNot)
{
    // Each case leaves exactly one input: a negative count or a percentage is a shift, "--" ends
    // the options so "-x" is the shift, and an empty argument is an empty shift.
    const std::vector<std::pair<Arguments, std::string>> cases = {
        {{"-25", "-", "-"}, "-25"},
        {{"-4.096%", "in", "out"}, "-4.096%"},
        {{"-.5%", "in", "out"}, "-.5%"},
        {{"--", "-x", "in", "out"}, "-x"},
        {{"", "in", "out"}, ""},
    };
    for (const auto& [arguments, shift] : cases) {
        SCOPED_TRACE(Joined(arguments));
        const CommandLine line = ParseCommandLine(arguments);
        EXPECT_EQ(line.ShiftText, shift);
        EXPECT_EQ(line.Inputs.size(), 1u);
    }
    // A lone "-" as input and as output names the standard streams rather than an option.
    const CommandLine streams = ParseCommandLine({"5", "-", "-"});
    EXPECT_EQ(streams.Inputs, Arguments({"-"}));
    EXPECT_EQ(streams.Output, "-");
}

// What a command line asks for, as one text, so that two lines can be compared whole.
std::string Described(const CommandLine& line)
{
    // Frames are counted at 25 a second, so that times and frame numbers both come out as frame
    // counts.
    const FrameRate pal{25, 1};
    const auto when = [&](const std::optional<FrameOrTime>& end) {
        // Appends "t" or "f", so that a time and a frame number landing on the same frame still
        // differ: 1:00 gives "1500t" and 1500 gives "1500f".
        return end ? std::to_string(end->Frames(&pal)) + (end->IsTime() ? "t" : "f") : std::string("-");
    };
    std::string text = std::to_string(static_cast<int>(line.Request)) + " shift[" + line.ShiftText + "]";
    if (line.Rates) text += " rates[" + line.Rates->In + "," + line.Rates->Out + "]";
    // Only the sync's first point, A, goes into the description.
    if (line.Sync) text += " sync[" + std::to_string(line.Sync->A.Frames(&pal)) + "]";
    if (line.Fps) text += " fps[" + std::to_string(line.Fps->Value()) + "]";
    text += " from[" + when(line.From) + "] until[" + when(line.Until) + "]";
    if (line.Folder) text += " folder[" + *line.Folder + "]";
    text += " inputs" + Joined(line.Inputs) + " output[" + line.Output + "]";
    // A missing flag adds nothing, so two lines that differ in any one flag give different texts.
    text += std::string(line.Force ? " force" : "") + (line.Verbose ? " verbose" : "") + (line.DryRun ? " dry-run" : "");
    return text;
}

// The forms of GNU's getopt_long, each against the same line spelled out in full.
TEST(CommandLine, GnuOptionFormsAskForWhatTheSpelledOutFormsAskFor)
{
    // -fn bundles --force and --dry-run, -dout attaches the folder to -d, and -d-12 makes "-12"
    // the folder rather than a shift. "--target-directory=" gives an empty folder, and each unique
    // abbreviation, such as --verb or --ta, stands for its whole option.
    const std::vector<std::pair<Arguments, Arguments>> cases = {
        {{"--fps=25", "-fn", "-dout", "1.5s", "a.sub"}, {"--fps", "25", "--force", "--dry-run", "-d", "out", "1.5s", "a.sub"}},
        {{"25", "--target-directory=out", "a.sub"}, {"25", "-d", "out", "a.sub"}},
        {{"25", "--target-directory", "out", "a.sub"}, {"25", "-d", "out", "a.sub"}},
        {{"-nfdout", "25", "a.sub"}, {"-n", "-f", "-d", "out", "25", "a.sub"}},
        {{"-fd", "out", "25", "a.sub"}, {"-f", "-d", "out", "25", "a.sub"}},
        {{"-d-12", "25", "a.sub"}, {"-d", "-12", "25", "a.sub"}},
        {{"--from=1:00", "--until=5000", "--sync=100=0,2000=1900", "in", "out"},
         {"--from", "1:00", "--until", "5000", "--sync", "100=0,2000=1900", "in", "out"}},
        {{"25", "--target-directory=", "a.sub"}, {"25", "-d", "", "a.sub"}},
        {{"--verb", "--dry", "--fo", "--fp", "25", "--fr", "10", "--un", "20", "--sync", "0=0,1=1", "in", "out"},
         {"--verbose", "--dry-run", "--force", "--fps", "25", "--from", "10", "--until", "20", "--sync", "0=0,1=1", "in", "out"}},
        {{"--rate-p", "25", "24"}, {"--rate-percent", "25", "24"}},
        {{"--rates", "25", "24", "--ta=out", "a.sub"}, {"--rates", "25", "24", "-d", "out", "a.sub"}},
    };
    for (const auto& [gnu, spelledOut] : cases) {
        SCOPED_TRACE(Joined(gnu));
        // Whole descriptions are compared, so a GNU form that sets any field differently from its
        // spelled-out line fails.
        EXPECT_EQ(Described(ParseCommandLine(gnu)), Described(ParseCommandLine(spelledOut)));
    }
    // Help bundled after -f still wins, and --he and --vers are unique abbreviations of --help and
    // --version.
    EXPECT_EQ(ParseCommandLine({"-fh"}).Request, Task::ShowHelp);
    EXPECT_EQ(ParseCommandLine({"--he"}).Request, Task::ShowHelp);
    EXPECT_EQ(ParseCommandLine({"--vers"}).Request, Task::ShowVersion);
}

// The decimal separator of the locale the arguments are read in.
class SeparatorScope {
public:
    // saved_ is set by its member initialiser before this body runs, so it keeps the separator
    // that was in force before the change.
    explicit SeparatorScope(char separator) { FormatSettings.DecimalSeparator = separator; }
    ~SeparatorScope() { FormatSettings.DecimalSeparator = saved_; }

private:
    const char saved_ = FormatSettings.DecimalSeparator;
};

// Under a locale that writes "-0,5", "-,5" too is a negative shift; elsewhere "-," is no number.
TEST(CommandLine, ANegativeShiftInTheLocalesWritingIsNoOption)
{
    {
        // With a comma separator, "-,5%" and "-4,096%" are negative shifts, and "-.5%" is still
        // accepted. The "-f" before each shows that real options still parse around them.
        const SeparatorScope comma(',');
        for (const std::string shift : {"-,5%", "-12", "-.5%", "-4,096%"}) {
            SCOPED_TRACE(shift);
            EXPECT_EQ(ParseCommandLine({"-f", shift, "in", "out"}).ShiftText, shift);
        }
    }
    const SeparatorScope point('.');
    // With a point separator, "-,5%" is read as a bundle of short options, and the error names its
    // first letter, ",", as unknown.
    try {
        ParseCommandLine({"-,5%", "in", "out"});
        ADD_FAILURE() << "no usage error";
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()), "unknown option -,");
    }
}

TEST(CommandLine, Rates)
{
    // --rates consumes the two arguments after it, IN and OUT, before the files are taken.
    const CommandLine convert = ParseCommandLine({"--rates", "25", "23.976", "in.sub", "out.sub"});
    EXPECT_EQ(convert.Request, Task::Convert);
    ASSERT_TRUE(convert.Rates);
    EXPECT_EQ(convert.Rates->In, "25");
    EXPECT_EQ(convert.Rates->Out, "23.976");
    EXPECT_EQ(convert.Inputs, Arguments({"in.sub"}));
    EXPECT_EQ(convert.Output, "out.sub");

    // --rate-percent with only its two rates asks for the percentage to be printed rather than for
    // a conversion.
    const CommandLine print = ParseCommandLine({"--rate-percent", "24", "25"});
    EXPECT_EQ(print.Request, Task::PrintRatePercent);
    ASSERT_TRUE(print.Rates);
    EXPECT_EQ(print.Rates->In, "24");
    EXPECT_EQ(print.Rates->Out, "25");
}

TEST(CommandLine, RetimingOptions)
{
    // --from 1:00 at 24000/1001 frames a second is 60 × 24000/1001 ≈ 1438.56 frames, which comes
    // to 1439.
    const CommandLine line = ParseCommandLine(
        {"--fps", "24000/1001", "--from", "1:00", "--until", "5000", "-n", "-1.5s", "in.sub", "out.sub"});
    EXPECT_EQ(line.ShiftText, "-1.5s");
    EXPECT_EQ(line.Fps, (FrameRate{24000, 1001}));
    ASSERT_TRUE(line.From && line.Until);
    EXPECT_TRUE(line.From->IsTime());
    EXPECT_EQ(line.From->Frames(&*line.Fps), 1439);
    EXPECT_FALSE(line.Until->IsTime());
    // A frame number needs no rate, so Frames is given nullptr.
    EXPECT_EQ(line.Until->Frames(nullptr), 5000);
    EXPECT_TRUE(line.DryRun);
    EXPECT_FALSE(line.Sync);
    EXPECT_TRUE(ParseCommandLine({"--dry-run", "25", "in.sub", "out.sub"}).DryRun);
    EXPECT_FALSE(ParseCommandLine({"25", "in.sub", "out.sub"}).DryRun);
}

TEST(CommandLine, SyncTakesThePlaceOfShift)
{
    const FrameRate pal{25, 1};
    // Expected frames are at 25 a second. 0:01:02.5 is 62.5 s, or 1562.5 frames, and gives 1562;
    // 1:48:10.2 is 6490.2 s, or 162255 frames. ',' also works as the decimal mark, and here halves
    // land on the even frame: 1.5 s (37.5 frames) gives 38 and 500 ms (12.5 frames) gives 12.
    const std::vector<std::pair<std::string, std::vector<std::int64_t>>> cases = {
        {"1000=959,2000=1918", {1000, 959, 2000, 1918}},
        {"0:01:02.5=0:01:01,1:48:10.2=1:48:00", {1562, 1525, 162255, 162000}},
        {"0:01:02,5=61s,1:48:10,2=1:48:00", {1562, 1525, 162255, 162000}},
        {"1:02,5=1,5s,100=200", {1562, 38, 100, 200}},
        {"-10=$10,+20=500ms", {-10, 16, 20, 12}},
    };
    for (const auto& [points, frames] : cases) {
        SCOPED_TRACE(points);
        const CommandLine line = ParseCommandLine({"--sync", points, "in.sub", "out.sub"});
        ASSERT_TRUE(line.Sync);
        // --sync is the shift itself, so ShiftText stays empty and the two remaining arguments are
        // the input and the output.
        EXPECT_EQ(line.ShiftText, "");
        EXPECT_EQ(line.Inputs, Arguments({"in.sub"}));
        EXPECT_EQ(line.Output, "out.sub");
        EXPECT_EQ((std::vector<std::int64_t>{line.Sync->A.Frames(&pal), line.Sync->B.Frames(&pal),
                                             line.Sync->C.Frames(&pal), line.Sync->D.Frames(&pal)}),
                  frames);
    }
}

TEST(CommandLine, AudioTrackPicksTheSoundTrackOfTheFilm)
{
    // The separate and attached spellings, and either order of --sync-to and --audio-track, give
    // the same track.
    for (const Arguments& arguments : {Arguments{"--sync-to", "film.mkv", "--audio-track", "2", "in.sub", "out.sub"},
                                       Arguments{"--audio=2", "--sync-to=film.mkv", "in.sub", "out.sub"}}) {
        SCOPED_TRACE(Joined(arguments));
        const CommandLine line = ParseCommandLine(arguments);
        EXPECT_EQ(line.SyncTo, "film.mkv");
        EXPECT_EQ(line.AudioTrack, 2);
        EXPECT_EQ(line.Inputs, Arguments({"in.sub"}));
    }
    // Without --audio-track, AudioTrack stays unset rather than taking a default number.
    EXPECT_FALSE(ParseCommandLine({"--sync-to", "film.mkv", "in.sub", "out.sub"}).AudioTrack);
}

TEST(CommandLine, HelpAndVersionWinOverTheRest)
{
    EXPECT_EQ(ParseCommandLine({"-h"}).Request, Task::ShowHelp);
    // Help wins even when the rest of the line is incomplete, here with only one file.
    EXPECT_EQ(ParseCommandLine({"25", "--help", "only-one-file"}).Request, Task::ShowHelp);
    EXPECT_EQ(ParseCommandLine({"--version"}).Request, Task::ShowVersion);
}

TEST(CommandLine, UsageErrors)
{
    // Each message is matched in full. The cases cover missing arguments and values, options given
    // twice (also across -d and --target-directory, and inside bundles such as -dx -fdy),
    // conflicting ways of giving the shift, and --audio-track needing --sync-to and a number from
    // 1 that fits. They also check that an ambiguous abbreviation names every match, and that
    // --sync points must differ on the input side even when spelled differently, as 100 and 0100
    // or 1:00 and 60s are.
    const std::vector<std::pair<Arguments, std::string>> cases = {
        {{}, "missing SHIFT"},
        {{"25"}, "missing INPUT and OUTPUT"},
        {{"25", "in.sub"}, "missing OUTPUT after in.sub"},
        {{"25", "a.sub", "b.sub", "c.sub"}, "too many files: use -d FOLDER to convert several"},
        {{"25", "-d", "out"}, "missing INPUT"},
        {{"25", "-d", "out", "a.sub", "-"}, "standard input (-) has no name to write under in out"},
        {{"25", "in.sub", "-d"}, "option -d needs a FOLDER"},
        {{"25", "-d", "x", "-d", "y", "a.sub"}, "option -d given twice"},
        {{"--rates", "25"}, "option --rates needs the rates IN and OUT"},
        {{"--rates", "25", "24", "--rate-percent", "25", "24"}, "give --rates or --rate-percent once"},
        {{"--rate-percent", "25", "24", "in.sub"}, "--rate-percent IN OUT takes no other arguments"},
        {{"--rate-percent", "25", "24", "-f"}, "--rate-percent IN OUT takes no other arguments"},
        {{"25", "in.sub", "out.sub", "-x"}, "unknown option -x"},
        {{"-fx", "25", "in.sub", "out.sub"}, "unknown option -x"},
        {{"--bogus=25", "in.sub", "out.sub"}, "unknown option --bogus=25"},
        {{"--rates=25", "24", "in.sub", "out.sub"}, "option --rates takes the rates IN and OUT as separate arguments"},
        {{"--force=yes", "25", "in.sub", "out.sub"}, "option --force takes no value"},
        {{"--rate", "25", "24"}, "option --rate is ambiguous: --rates, --rate-percent"},
        {{"--f", "25", "in.sub", "out.sub"}, "option --f is ambiguous: --force, --fps, --from"},
        {{"--sy", "0=0,1=1", "in.sub", "out.sub"}, "option --sy is ambiguous: --sync, --sync-to"},
        {{"--sync-to", "film.mkv", "--rates", "25", "24", "in", "out"}, "give --sync-to or --rates, not both: each is the shift"},
        {{"--sync-to", "film.mkv", "--sync", "0=0,1=1", "in", "out"}, "give --sync-to or --sync, not both: each is the shift"},
        {{"--sync-to", "film.mkv", "--from", "10", "in", "out"}, "--sync-to re-times the whole file: it takes no --from or --until"},
        {{"--sync-to", "film.mkv", "25", "in", "out"}, "too many files: use -d FOLDER to convert several"},
        {{"--sync-to", "a.mkv", "--sync-to", "b.mkv", "in", "out"}, "option --sync-to given twice"},
        {{"--sync-to", "a.mkv", "--audio-track=x", "in", "out"}, "--audio-track: 'x' is not a track number (1 for the first)"},
        {{"--sync-to", "a.mkv", "--audio-track=0", "in", "out"}, "--audio-track: '0' is not a track number (1 for the first)"},
        {{"--sync-to", "a.mkv", "--audio-track", "-1", "in", "out"}, "--audio-track: '-1' is not a track number (1 for the first)"},
        {{"--sync-to", "a.mkv", "--audio-track=+2", "in", "out"}, "--audio-track: '+2' is not a track number (1 for the first)"},
        {{"--sync-to", "a.mkv", "--audio-track=99999999999", "in", "out"},
         "--audio-track: '99999999999' is not a track number (1 for the first)"},
        {{"--sync-to", "a.mkv", "--audio-track=1", "--audio-track=2", "in", "out"}, "option --audio-track given twice"},
        {{"--audio-track=2", "25", "in", "out"}, "--audio-track picks the sound track of the film of --sync-to: give --sync-to FILM"},
        {{"--rates", "25", "24", "--audio-track=2", "in", "out"},
         "--audio-track picks the sound track of the film of --sync-to: give --sync-to FILM"},
        {{"--rate-percent", "25", "24", "--audio-track=2"}, "--rate-percent IN OUT takes no other arguments"},
        {{"--sync-to", "a.mkv", "--audio-track=2", "--from", "10", "in", "out"},
         "--sync-to re-times the whole file: it takes no --from or --until"},
        {{"25", "-d", "x", "--target-directory=y", "a.sub"}, "option --target-directory given twice"},
        {{"25", "-dx", "-fdy", "a.sub"}, "option -d given twice"},
        {{"25", "in.sub", "-fd"}, "option -d needs a FOLDER"},
        {{"--fps=25", "--fp", "24", "1s", "in", "out"}, "option --fps given twice"},
        {{"--fps=", "1s", "in", "out"}, "--fps: '' is not a frame rate"},
        {{"--fps"}, "option --fps needs a RATE"},
        {{"--fps", "0", "1s", "in", "out"}, "--fps: '0' is not a frame rate above zero"},
        {{"--fps", "-25", "1s", "in", "out"}, "--fps: '-25' is not a frame rate above zero"},
        {{"--fps", "24000/0", "1s", "in", "out"}, "--fps: '24000/0' is not a frame rate above zero"},
        {{"--fps", "fast", "1s", "in", "out"}, "--fps: 'fast' is not a frame rate"},
        {{"--fps", "25", "--fps", "24", "1s", "in", "out"}, "option --fps given twice"},
        {{"--from", "1:2x", "25", "in", "out"}, "--from: '1:2x' is not a time"},
        {{"--until", "12a", "25", "in", "out"}, "--until: '12a' is not a frame number or a time"},
        {{"--until"}, "option --until needs a frame number or a time"},
        {{"--from", "1", "--from", "2", "25", "in", "out"}, "option --from given twice"},
        {{"--sync", "0=0,1:2x=100", "in", "out"}, "--sync: '1:2x' is not a time"},
        {{"--sync", "0=0,100", "in", "out"}, "--sync: '0=0,100' is not two points A=B,C=D"},
        {{"--sync", "0=0;100=1", "in", "out"}, "--sync: '0=0;100=1' is not two points A=B,C=D"},
        {{"--sync", "0=0,1=2,3=4", "in", "out"}, "--sync: '0=0,1=2,3=4' is not two points A=B,C=D"},
        {{"--sync", "x=0,100=1", "in", "out"}, "--sync: 'x' is not a frame number or a time"},
        {{"--sync", "0=1:00,5,5s=100", "in", "out"}, "--sync: '1:00,5,5s' can be read in more than one way: write fractions of a second with '.'"},
        {{"--sync", "100=0,0100=50", "in", "out"}, "--sync: both points are at 100 of the input"},
        {{"--sync", "1:00=0,60s=50", "in", "out"}, "--sync: both points are at 1:00 of the input"},
        {{"--sync", "0=0,100=1", "--sync", "0=0,100=1", "in", "out"}, "option --sync given twice"},
        {{"--sync", "0=0,100=1", "--rates", "25", "24", "in", "out"}, "give --rates or --sync, not both: each is the shift"},
        {{"--sync", "0=0,100=1", "25", "in", "out"}, "too many files: use -d FOLDER to convert several"},
        {{"--rate-percent", "25", "24", "-n"}, "--rate-percent IN OUT takes no other arguments"},
        {{"--rate-percent", "25", "24", "--from", "10"}, "--rate-percent IN OUT takes no other arguments"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(Joined(arguments));
        try {
            // A line that parses without throwing is itself a test failure.
            ParseCommandLine(arguments);
            ADD_FAILURE() << "no usage error";
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

}  // namespace
}  // namespace cuesmith
