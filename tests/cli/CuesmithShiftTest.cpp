// cuesmith-shift end to end: the built program run on fixture files in a fresh folder.
#include "CuesmithVersion.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace cuesmith::testing {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

const std::string Subtitles = "{1000}{1050}Hello\r\n{1100}{1150}{y:i}World\n";
const std::string SubtitlesPlus25 = "{1025}{1075}Hello\r\n{1125}{1175}{y:i}World\n";
const std::string Short = "{1}{2}B\n";
const std::string ShortPlus25 = "{26}{27}B\n";
const std::string TryHelp = "Try 'cuesmith-shift --help' for more information.\n";

class CuesmithShift : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("cuesmith-shift-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }

    void TearDown() override { fs::remove_all(folder_); }

    ProgramResult Run(const Arguments& arguments, const std::string& input = {},
                      const std::vector<std::string>& environment = {}) const
    {
        return RunCuesmithShift(arguments, folder_, input, environment);
    }

    void Write(const std::string& name, const std::string& content) const
    {
        fs::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream file(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    bool Exists(const std::string& name) const { return fs::exists(folder_ / name); }

    std::set<std::string> Entries(const std::string& name) const
    {
        std::set<std::string> entries;
        for (const auto& entry : fs::directory_iterator(folder_ / name)) entries.insert(entry.path().filename());
        return entries;
    }

    fs::path folder_;
};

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

TEST_F(CuesmithShift, ShiftsByTheRatesBetweenTwoFrameRates)
{
    Write("in.sub", Subtitles);
    const ProgramResult result = Run({"--rates", "25", "23.976", "in.sub", "out.sub"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(Read("out.sub"), "{959}{1007}Hello\r\n{1055}{1103}{y:i}World\n");
}

TEST_F(CuesmithShift, StandardInputToStandardOutput)
{
    const ProgramResult result = Run({"25", "-", "-"}, Subtitles);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, SubtitlesPlus25);
    EXPECT_EQ(result.Err, "");
}

TEST_F(CuesmithShift, VerboseCountsGoToStandardErrorAndLeaveTheOutputClean)
{
    const ProgramResult result = Run({"--verbose", "25", "-", "-"}, Subtitles);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, SubtitlesPlus25);
    EXPECT_EQ(result.Err, "cuesmith-shift: standard input: tags rewritten: 4, unchanged: 1\n");
}

TEST_F(CuesmithShift, BatchGoesOnPastABadInput)
{
    Write("a.sub", Subtitles);
    Write("sub/b.sub", Short);
    fs::create_directories(folder_ / "out");
    const ProgramResult result = Run({"25", "-d", "out", "a.sub", "missing.sub", "sub/b.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err.rfind("cuesmith-shift: missing.sub: ", 0), 0u) << result.Err;
    EXPECT_EQ(result.Err.find('\n'), result.Err.size() - 1) << result.Err;
    EXPECT_EQ(Read("out/a.sub"), SubtitlesPlus25);
    EXPECT_EQ(Read("out/b.sub"), ShortPlus25);
    EXPECT_EQ(Entries("out"), std::set<std::string>({"a.sub", "b.sub"}));
}

TEST_F(CuesmithShift, ExistingOutputIsRefusedUnlessForced)
{
    Write("in.sub", Subtitles);
    Write("out.sub", "old");
    ProgramResult result = Run({"25", "in.sub", "out.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: out.sub: exists; use -f to replace it\n");
    EXPECT_EQ(Read("out.sub"), "old");

    result = Run({"-f", "25", "in.sub", "out.sub"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(Read("out.sub"), SubtitlesPlus25);
}

TEST_F(CuesmithShift, ExistingOutputsInABatchAreRefusedFileByFile)
{
    Write("a.sub", Subtitles);
    Write("b.sub", Short);
    Write("out/a.sub", "old");
    ProgramResult result = Run({"25", "-d", "out", "a.sub", "b.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: out/a.sub: exists; use -f to replace it\n");
    EXPECT_EQ(Read("out/a.sub"), "old");
    EXPECT_EQ(Read("out/b.sub"), ShortPlus25);

    result = Run({"25", "--force", "-d", "out", "a.sub", "b.sub"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(Read("out/a.sub"), SubtitlesPlus25);
    EXPECT_EQ(Read("out/b.sub"), ShortPlus25);
}

// Two inputs of the same name would otherwise leave only the last one, even with --force.
TEST_F(CuesmithShift, BatchNeverReplacesAnOutputItWroteItself)
{
    Write("x/s.sub", Subtitles);
    Write("y/s.sub", Short);
    fs::create_directories(folder_ / "out");
    const ProgramResult result = Run({"-f", "25", "-d", "out", "x/s.sub", "y/s.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: y/s.sub: out/s.sub was written from another input in this run; not replaced\n");
    EXPECT_EQ(Read("out/s.sub"), SubtitlesPlus25);
}

TEST_F(CuesmithShift, ConvertingAFileOntoItselfLeavesItIntact)
{
    Write("in.sub", Subtitles);
    const ProgramResult result = Run({"-f", "25", "in.sub", "in.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: in.sub: I/O error 32\n");
    EXPECT_EQ(Read("in.sub"), Subtitles);
}

TEST_F(CuesmithShift, MissingFolderConvertsNothing)
{
    Write("a.sub", Subtitles);
    const ProgramResult result = Run({"25", "-d", "nowhere", "a.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: nowhere: not a folder\n");
    EXPECT_FALSE(Exists("nowhere"));
}

TEST_F(CuesmithShift, InvalidShiftIsAUsageErrorAndWritesNothing)
{
    Write("in.sub", Subtitles);
    fs::create_directories(folder_ / "out");
    for (const std::string shift : {"1e3", "%", "5%%", "12a", ""}) {
        SCOPED_TRACE(shift);
        const std::string message = "cuesmith-shift: '" + shift + "' is not a valid shift: give a whole number of "
                                    "frames (25, -12) or a percentage (-4.096%)\n" + TryHelp;
        for (const Arguments& arguments : {Arguments{shift, "in.sub", "out.sub"},
                                           Arguments{shift, "-d", "out", "in.sub"}}) {
            const ProgramResult result = Run(arguments);
            EXPECT_EQ(result.ExitStatus, 2);
            EXPECT_EQ(result.Err, message);
        }
        EXPECT_FALSE(Exists("out.sub"));
        EXPECT_TRUE(Entries("out").empty());
    }
}

TEST_F(CuesmithShift, UsageErrorPointsToHelp)
{
    Write("in.sub", Subtitles);
    const ProgramResult result = Run({"25", "in.sub"});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "cuesmith-shift: missing OUTPUT after in.sub\n" + TryHelp);
}

TEST_F(CuesmithShift, HelpAndVersionGoToStandardOutput)
{
    ProgramResult result = Run({"--help"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out.rfind("Usage:\ncuesmith-shift SHIFT INPUT OUTPUT ", 0), 0u) << result.Out;
    EXPECT_EQ(result.Err, "");

    result = Run({"--version"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "cuesmith-shift (Cuesmith) " CUESMITH_VERSION "\n");
}

TEST_F(CuesmithShift, RatePercentPrintsTheShiftText)
{
    const std::vector<std::pair<Arguments, std::string>> cases = {
        {{"25", "23.976"}, "-4.096%"},
        {{"23.976", "25"}, "4.27093760427094%"},
        {{"24", "25"}, "4.16666666666667%"},
        {{"25", "25"}, "0%"},
    };
    for (const auto& [rates, expected] : cases) {
        SCOPED_TRACE(rates[0] + " " + rates[1]);
        const ProgramResult result = Run({"--rate-percent", rates[0], rates[1]});
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Out, expected + "\n");
        EXPECT_EQ(result.Err, "");
    }
}

TEST_F(CuesmithShift, RatesThatGiveNoPercentageAreUsageErrors)
{
    const std::vector<std::pair<Arguments, std::string>> cases = {
        {{"--rate-percent", "abc", "25"}, "--rate-percent: 'abc' is not a valid floating point value"},
        {{"--rate-percent", "25", "23,976"}, "--rate-percent: '23,976' is not a valid floating point value"},
        {{"--rate-percent", "0", "25"}, "--rate-percent: Floating point division by zero"},
        {{"--rates", "0", "0", "in.sub", "out.sub"}, "--rates: Invalid floating point operation"},
    };
    Write("in.sub", Subtitles);
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(message);
        const ProgramResult result = Run(arguments);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "cuesmith-shift: " + message + "\n" + TryHelp);
    }
    EXPECT_FALSE(Exists("out.sub"));
}

// The separator comes from the user's locale. A German locale is compiled into the test folder, as
// the machine may have none installed.
TEST_F(CuesmithShift, DecimalSeparatorFollowsTheLocale)
{
    const fs::path locales = folder_ / "locales";
    fs::create_directories(locales);
    const std::string compile = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(compile.c_str()) != 0) GTEST_SKIP() << "localedef cannot compile de_DE.UTF-8 here";
    const std::vector<std::string> german = {"LOCPATH=" + locales.string(), "LC_ALL=de_DE.UTF-8"};

    ProgramResult result = Run({"--rate-percent", "25", "23,976"}, {}, german);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "-4,096%\n");

    result = Run({"-4,096%", "-", "-"}, Subtitles, german);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "{959}{1007}Hello\r\n{1055}{1103}{y:i}World\n");
}

}  // namespace
}  // namespace cuesmith::testing
