// cuesmith-shift end to end: one file converted, and the standard streams.
#include "tests/cli/CuesmithShiftFixture.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <utility>

namespace cuesmith::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(CuesmithShift, ShiftsOneFile)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"25", SubtitlesPlus25},
        {"-25", "{975}{1025}Hello\r\n{1075}{1125}{y:i}World\n"},
        {"-5%", "{950}{998}Hello\r\n{1045}{1092}{y:i}World\n"},
    };
    for (const auto& [shift, expected] : cases) {
        SCOPED_TRACE(shift);
        Write("in.sub", Subtitles);
        fs::remove(folder_ / "out.sub");
        const ProgramResult result = Run({shift, "in.sub", "out.sub"});
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Err, "");
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(Read("out.sub"), expected);
        EXPECT_EQ(Read("in.sub"), Subtitles);
    }
}

// "-" is standard input and standard output; --verbose counts go to standard error and leave the
// output clean.
TEST_F(CuesmithShift, StandardInputToStandardOutput)
{
    const std::vector<std::pair<Arguments, std::string>> cases = {
        {{"25", "-", "-"}, ""},
        {{"--verbose", "25", "-", "-"}, "cuesmith-shift: standard input: tags rewritten: 4, unchanged: 1\n"},
    };
    for (const auto& [arguments, err] : cases) {
        SCOPED_TRACE(arguments.front());
        const ProgramResult result = Run(arguments, Subtitles);
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Out, SubtitlesPlus25);
        EXPECT_EQ(result.Err, err);
    }
}

// A text on standard output that cannot be written fails the run, once; also a dry run's report,
// which is what a dry run is for.
TEST_F(CuesmithShift, StandardOutputThatCannotBeWrittenIsAFailure)
{
    ProgramSetup fullOutput;
    fullOutput.InChild = [] {
        const int full = ::open("/dev/full", O_WRONLY);
        if (full < 0 || ::dup2(full, STDOUT_FILENO) < 0) ::_exit(99);
    };
    Write("in.sub", Subtitles);
    Write("b.sub", Short);
    fs::create_directories(folder_ / "out");
    const auto before = Tree();
    for (const Arguments& arguments : {Arguments{"--version"}, Arguments{"--rate-percent", "25", "23.976"},
                                       Arguments{"-n", "25", "in.sub", "out.sub"},
                                       Arguments{"-n", "25", "-d", "out", "in.sub", "b.sub"}}) {
        SCOPED_TRACE(arguments.front() + " ... " + arguments.back());
        StartedProgram program(arguments, folder_, fullOutput);
        const ProgramResult result = program.Wait();
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, "cuesmith-shift: standard output: write error\n");
        EXPECT_EQ(Tree(), before);
    }
}

}  // namespace
}  // namespace cuesmith::testing
