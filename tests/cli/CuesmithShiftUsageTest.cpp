// cuesmith-shift end to end: usage errors, --help and --version, and the user's locale.
#include "tests/cli/CuesmithShiftFixture.h"

#include "generated/CuesmithVersion.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace cuesmith::testing {
namespace {

namespace fs = std::filesystem;

// Each case runs in the same folder, which holds in.sub and an empty out folder, so that a usage
// error leaving a file behind shows up as a changed Tree().
TEST_F(CuesmithShift, UsageErrorsPointToHelpAndWriteNothing)
{
    // Each case pairs the arguments with the exact standard error expected. Two arguments without
    // -d name no output, so the message names the input it follows.
    std::vector<std::pair<Arguments, std::string>> cases = {
        {{"25", "in.sub"}, "cuesmith-shift: missing OUTPUT after in.sub\n" + TryHelp},
    };
    // The shifts are an exponent, a bare percent sign, a doubled percent sign, trailing letters
    // and an empty argument. Each one is tried in the SHIFT INPUT OUTPUT form and in the -d folder
    // form, and both forms must give the same message.
    for (const std::string shift : {"1e3", "%", "5%%", "12a", ""}) {
        const std::string message = "cuesmith-shift: '" + shift + "' is not a valid shift: give a whole number of "
                                    "frames (25, -12) or a percentage (-4.096%)\n" + TryHelp;
        cases.push_back({{shift, "in.sub", "out.sub"}, message});
        cases.push_back({{shift, "-d", "out", "in.sub"}, message});
    }
    Write("in.sub", Subtitles);
    fs::create_directories(folder_ / "out");
    // The snapshot is taken after setup, so only what a failed run creates or changes makes Tree()
    // differ.
    const auto before = Tree();
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(message);
        const ProgramResult result = Run(arguments);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, message);
        EXPECT_EQ(Tree(), before);
    }
}

TEST_F(CuesmithShift, HelpAndVersionGoToStandardOutput)
{
    ProgramResult result = Run({"--help"});
    EXPECT_EQ(result.ExitStatus, 0);
    // rfind with position 0 only matches at the start, so this checks that the help begins with
    // the usage line.
    EXPECT_EQ(result.Out.rfind("Usage:\ncuesmith-shift SHIFT INPUT OUTPUT ", 0), 0u) << result.Out;
    EXPECT_EQ(result.Err, "");

    result = Run({"--version"});
    EXPECT_EQ(result.ExitStatus, 0);
    // Adjacent string literals join at compile time, so both macros must expand to string
    // literals.
    EXPECT_EQ(result.Out, "cuesmith-shift (Cuesmith) " CUESMITH_VERSION "\n" CUESMITH_VERSION_NOTICE);
}

TEST_F(CuesmithShift, GnuOptionFormsConvertAsTheLongFormsDo)
{
    // The preexisting out/a.sub stays "old" only if --dry-run wins over --force, and both forms
    // must leave it that way.
    Write("a.sub", "{1}{1}25\n" + Subtitles);
    Write("out/a.sub", "old");
    const ProgramResult longForms = Run({"--fps", "25", "--force", "--dry-run", "-d", "out", "1.5s", "a.sub"});
    EXPECT_EQ(longForms.ExitStatus, 0) << longForms.Err;
    EXPECT_NE(longForms.Out, "");
    // "-fn" bundles the short flags compared against --force and --dry-run, and "-dout" attaches
    // the folder to -d with no space.
    const ProgramResult gnuForms = Run({"--fps=25", "-fn", "-dout", "1.5s", "a.sub"});
    EXPECT_EQ(gnuForms.ExitStatus, longForms.ExitStatus);
    EXPECT_EQ(gnuForms.Out, longForms.Out);
    EXPECT_EQ(gnuForms.Err, longForms.Err);
    EXPECT_EQ(Read("out/a.sub"), "old");
}

// The separator comes from the user's locale. A German locale is compiled into the test folder, as
// the machine may have none installed.
TEST_F(CuesmithShift, DecimalSeparatorFollowsTheLocale)
{
    const fs::path locales = folder_ / "locales";
    fs::create_directories(locales);
    // The single quotes keep the path one shell word. A failed compile skips the test rather than
    // failing it.
    const std::string compile = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(compile.c_str()) != 0) GTEST_SKIP() << "localedef cannot compile de_DE.UTF-8 here";
    // German numbers alone: the messages stay English, the numeric locale alone picks the separator.
    const std::vector<std::string> german = {"LOCPATH=" + locales.string(), "LC_ALL=", "LC_NUMERIC=de_DE.UTF-8"};

    // Going from 25 to 23.976 frames a second is 23.976 / 25 = 0.95904, a change of -4.096%. It is
    // printed here with the German comma.
    ProgramResult result = Run({"--rate-percent", "25", "23,976"}, {}, german);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "-4,096%\n");

    result = Run({"-4,096%", "-", "-"}, Subtitles, german);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "{959}{1007}Hello\r\n{1055}{1103}{y:i}World\n");

    // Under the German numeric locale the dot is no separator, so this shift is a usage error and
    // the message's example switches to the comma.
    result = Run({"-4.096%", "-", "-"}, Subtitles, german);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, "cuesmith-shift: '-4.096%' is not a valid shift: give a whole number of frames (25, -12) "
                          "or a percentage (-4,096%)\n" + TryHelp);
}

}  // namespace
}  // namespace cuesmith::testing
