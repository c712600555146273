// cuesmith-shift end to end: the built program run on fixture files in a fresh folder.
#include "generated/CuesmithVersion.h"
#include "tests/cli/ProgramRun.h"
#include "tests/faults/InjectedFaults.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace cuesmith::testing {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// The fixture's two lines end in CRLF and LF, so each conversion is checked to keep every line
// ending as it was. The {y:i} tag is counted as unchanged by --verbose and must come through as it
// is.
const std::string Subtitles = "{1000}{1050}Hello\r\n{1100}{1150}{y:i}World\n";
// Subtitles shifted by 25 frames: each of the four frame numbers gains 25, so 1000 becomes 1025,
// and nothing else changes.
const std::string SubtitlesPlus25 = "{1025}{1075}Hello\r\n{1125}{1175}{y:i}World\n";
// A one-line fixture whose frames 1 and 2 become 26 and 27 under a shift of 25. Its content
// differs from Subtitles, so batch outputs can be told apart.
const std::string Short = "{1}{2}B\n";
const std::string ShortPlus25 = "{26}{27}B\n";
// The hint follows every usage error, which has exit status 2, but not the per-file failures,
// which have status 1.
const std::string TryHelp = "Try 'cuesmith-shift --help' for more information.\n";

// Each test gets a fresh temporary folder. Files are written and read by names relative to it, and
// the program is run with that same folder, so arguments use the same relative names.
class CuesmithShift : public ::testing::Test {
protected:
    // The runs as a normal user must be able to enter the folder.
    void SetUp() override { fs::permissions(folder_, fs::perms(0755)); }

    // Unmounts the small tmpfs of FullDiskNamesTheOutput if one was mounted, also when that test
    // failed partway.
    void TearDown() override
    {
        if (!mountPoint_.empty()) ::umount(mountPoint_.c_str());
    }

    // Runs the program with the test folder, optional standard input and extra environment
    // entries, and waits for its result.
    ProgramResult Run(const Arguments& arguments, const std::string& input = {},
                      const std::vector<std::string>& environment = {}) const
    {
        return RunCuesmithShift(arguments, folder_, input, environment);
    }

    // Missing parent folders are created first, so names such as "sub/b.sub" or "out/a.sub" can be
    // written directly.
    void Write(const std::string& name, const std::string& content) const
    {
        fs::create_directories((folder_ / name).parent_path());
        WriteFile(folder_ / name, content);
    }

    std::string Read(const std::string& name) const
    {
        return ReadFile(folder_ / name);
    }

    bool Exists(const std::string& name) const { return fs::exists(folder_ / name); }

    // Lists only the direct entries of a folder, by file name rather than path, so results compare
    // against plain sets such as {"a.sub", "b.sub"}. An empty name or "." lists the test folder
    // itself.
    std::set<std::string> Entries(const std::string& name) const
    {
        std::set<std::string> entries;
        for (const auto& entry : fs::directory_iterator(folder_ / name)) entries.insert(entry.path().filename());
        return entries;
    }

    // folder_ is initialized from this member, which works only because it is declared, and so
    // constructed, first.
    const TemporaryFolder temporaryFolder_;
    const fs::path folder_ = temporaryFolder_.Path();
    // Set only by the test that mounts a tmpfs. It stays empty otherwise, and TearDown checks for
    // that.
    fs::path mountPoint_;
};

// A whole-frame shift adds to every frame number, and a percentage scales them. For -5%, 1050 x
// 0.95 = 997.5 becomes 998 and 1150 x 0.95 = 1092.5 becomes 1092, so an exact half goes to the
// even neighbour.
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
        // The output is removed before each case, because the program refuses to replace an
        // existing output without -f.
        fs::remove(folder_ / "out.sub");
        const ProgramResult result = Run({shift, "in.sub", "out.sub"});
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Err, "");
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(Read("out.sub"), expected);
        // The input must be left exactly as it was.
        EXPECT_EQ(Read("in.sub"), Subtitles);
    }
}

// The shift is the ratio of the two rates, 23.976 / 25 = 0.95904: 1000 becomes 959.04, so 959, and
// 1050 becomes 1006.992, so 1007.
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
    // "-" stands for standard input as INPUT and for standard output as OUTPUT.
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
    // The four frame numbers count as rewritten and {y:i} as unchanged. The count goes to standard
    // error, so standard output holds only the converted subtitles.
    EXPECT_EQ(result.Err, "cuesmith-shift: standard input: tags rewritten: 4, unchanged: 1\n");
}

// One input is missing, yet the others still convert and the run ends with status 1. Outputs take
// only the input's file name, so sub/b.sub goes to out/b.sub.
TEST_F(CuesmithShift, BatchGoesOnPastABadInput)
{
    Write("a.sub", Subtitles);
    Write("sub/b.sub", Short);
    fs::create_directories(folder_ / "out");
    const ProgramResult result = Run({"25", "-d", "out", "a.sub", "missing.sub", "sub/b.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err.rfind("cuesmith-shift: missing.sub: ", 0), 0u) << result.Err;
    // The only newline is the last character, so the missing file produced exactly one line of
    // error.
    EXPECT_EQ(result.Err.find('\n'), result.Err.size() - 1) << result.Err;
    EXPECT_EQ(Read("out/a.sub"), SubtitlesPlus25);
    EXPECT_EQ(Read("out/b.sub"), ShortPlus25);
    // No output, not even a partial one, exists for the missing input.
    EXPECT_EQ(Entries("out"), std::set<std::string>({"a.sub", "b.sub"}));
}

// Without -f, an existing output is left untouched and the run fails with status 1. With -f, it is
// replaced.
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

// In a batch, each existing output is refused on its own: a.sub fails while b.sub is still
// written. --force then replaces both.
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
    // Both inputs are named s.sub, so both map to out/s.sub. The first input's output stays,
    // holding x/s.sub shifted, and the run ends with status 1.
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
    // Even with -f, giving the same path as input and output is refused, so the input survives.
    const ProgramResult result = Run({"-f", "25", "in.sub", "in.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: in.sub: is the input file; nothing was written\n");
    EXPECT_EQ(Read("in.sub"), Subtitles);
}

// The -d folder is checked before any conversion, and it is not created when it is missing.
TEST_F(CuesmithShift, MissingFolderConvertsNothing)
{
    Write("a.sub", Subtitles);
    const ProgramResult result = Run({"25", "-d", "nowhere", "a.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: nowhere: not a folder\n");
    EXPECT_FALSE(Exists("nowhere"));
}

// Each bad shift is tried both as a single conversion and as a batch. Both must fail with status 2
// before writing anything. "1e3" shows exponent forms are refused, and "5%%" shows a second
// percent sign is refused.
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
        // Checked after both runs: neither the single output nor any batch output exists.
        EXPECT_FALSE(Exists("out.sub"));
        EXPECT_TRUE(Entries("out").empty());
    }
}

// Only one file follows the shift, so the program asks for an OUTPUT and names the INPUT it
// follows.
TEST_F(CuesmithShift, UsageErrorPointsToHelp)
{
    Write("in.sub", Subtitles);
    const ProgramResult result = Run({"25", "in.sub"});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "cuesmith-shift: missing OUTPUT after in.sub\n" + TryHelp);
}

// Both go to standard output with status 0. The version text is built from the macros of the
// generated version header.
TEST_F(CuesmithShift, HelpAndVersionGoToStandardOutput)
{
    ProgramResult result = Run({"--help"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out.rfind("Usage:\ncuesmith-shift SHIFT INPUT OUTPUT ", 0), 0u) << result.Out;
    EXPECT_EQ(result.Err, "");

    result = Run({"--version"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "cuesmith-shift (Cuesmith) " CUESMITH_VERSION "\n" CUESMITH_VERSION_NOTICE);
}

// The GNU forms are "--fps=25" with its value attached, "-fn" bundling -f and -n, and "-dout"
// giving -d its value without a space. They must produce exactly what the separate long forms do.
// Being a dry run, it leaves out/a.sub holding "old".
TEST_F(CuesmithShift, GnuOptionFormsConvertAsTheLongFormsDo)
{
    Write("a.sub", "{1}{1}25\n" + Subtitles);
    Write("out/a.sub", "old");
    const ProgramResult longForms = Run({"--fps", "25", "--force", "--dry-run", "-d", "out", "1.5s", "a.sub"});
    EXPECT_EQ(longForms.ExitStatus, 0) << longForms.Err;
    // The dry-run report is not empty, so the comparison below is not between two empty outputs.
    EXPECT_NE(longForms.Out, "");
    const ProgramResult gnuForms = Run({"--fps=25", "-fn", "-dout", "1.5s", "a.sub"});
    EXPECT_EQ(gnuForms.ExitStatus, longForms.ExitStatus);
    EXPECT_EQ(gnuForms.Out, longForms.Out);
    EXPECT_EQ(gnuForms.Err, longForms.Err);
    EXPECT_EQ(Read("out/a.sub"), "old");
}

TEST_F(CuesmithShift, StandardOutputThatCannotBeWrittenIsAFailure)
{
    // In the child, standard output is replaced by /dev/full, where every write fails with ENOSPC.
    // If that cannot be set up, the child exits with 99, which fails the status check.
    const ProgramSetup fullOutput{{}, {}, [] {
        const int full = ::open("/dev/full", O_WRONLY);
        if (full < 0 || ::dup2(full, STDOUT_FILENO) < 0) ::_exit(99);
    }};
    // Both a version print and a --rate-percent print must turn a failed write into status 1 and a
    // message on standard error.
    for (const Arguments& arguments : {Arguments{"--version"}, Arguments{"--rate-percent", "25", "23.976"}}) {
        StartedProgram program(arguments, folder_, fullOutput);
        const ProgramResult result = program.Wait();
        EXPECT_EQ(result.ExitStatus, 1) << arguments.front();
        EXPECT_EQ(result.Err, "cuesmith-shift: standard output: write error\n") << arguments.front();
    }
}

// The printed value is (target / source - 1) x 100. For example, 23.976 / 25 = 0.95904 gives
// -4.096%, and 25 / 24 gives 4.16666666666667%, shown to 15 significant digits with trailing zeros
// dropped.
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

// Every case fails as a usage error with status 2, and none writes out.sub. Parse and division
// messages carry the option name in front. "23,976" is refused because the comma is not read as a
// decimal mark without a locale that uses it.
TEST_F(CuesmithShift, RatesThatGiveNoPercentageAreUsageErrors)
{
    const std::vector<std::pair<Arguments, std::string>> cases = {
        {{"--rate-percent", "abc", "25"}, "--rate-percent: 'abc' is not a valid floating point value"},
        {{"--rate-percent", "25", "23,976"}, "--rate-percent: '23,976' is not a valid floating point value"},
        {{"--rate-percent", "0", "25"}, "--rate-percent: Floating point division by zero"},
        {{"--rates", "0", "0", "in.sub", "out.sub"}, "--rates: Invalid floating point operation"},
        // A rate must be above zero, also where no division fails.
        {{"--rates", "25", "0", "in.sub", "out.sub"}, "--rates: '0' is not a frame rate above zero"},
        {{"--rates", "-25", "25", "in.sub", "out.sub"}, "--rates: '-25' is not a frame rate above zero"},
        {{"--rates", "25", "24000/0", "in.sub", "out.sub"}, "--rates: '24000/0' is not a frame rate above zero"},
        {{"--rate-percent", "25", "0"}, "--rate-percent: '0' is not a frame rate above zero"},
        {{"--rate-percent", "0/1", "25"}, "--rate-percent: '0/1' is not a frame rate above zero"},
        {{"--fps", "0", "1s", "in.sub", "out.sub"}, "--fps: '0' is not a frame rate above zero"},
    };
    // in.sub exists so that the --rates and --fps cases fail on their rates rather than on a
    // missing input.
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

// A first line {1}{1}RATE is a header. A frame shift or percentage leaves it as it is, while
// --rates writes the target rate into it. For example, 24000/1001 is written as 23.976023976024,
// and 25 to 30 scales 1000 to 1200.
TEST_F(CuesmithShift, HeaderLineKeepsItsTagsAndFollowsARateConversion)
{
    const std::string film = "{1}{1}25\r\n{1000}{1050}Hello\r\n";
    const std::vector<std::pair<Arguments, std::string>> cases = {
        {{"25"}, "{1}{1}25\r\n{1025}{1075}Hello\r\n"},
        {{"-5%"}, "{1}{1}25\r\n{950}{998}Hello\r\n"},
        {{"--rates", "25", "23.976"}, "{1}{1}23.976\r\n{959}{1007}Hello\r\n"},
        {{"--rates", "25", "24000/1001"}, "{1}{1}23.976023976024\r\n{959}{1007}Hello\r\n"},
        {{"--rates", "25", "30"}, "{1}{1}30\r\n{1200}{1260}Hello\r\n"},
    };
    for (const auto& [shift, expected] : cases) {
        SCOPED_TRACE(shift.front() + " " + shift.back());
        Arguments arguments = shift;
        arguments.insert(arguments.end(), {"-", "-"});
        const ProgramResult result = Run(arguments, film);
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Err, "");
        EXPECT_EQ(result.Out, expected);
    }
    // The header's tags are not counted as rewritten.
    const ProgramResult verbose = Run({"--verbose", "25", "-", "-"}, film);
    // The two frame numbers of the subtitle line are rewritten, and the header's {1}{1} pair makes
    // up the two unchanged tags.
    EXPECT_EQ(verbose.Err, "cuesmith-shift: standard input: tags rewritten: 2, unchanged: 2\n");
}

// Only --rates compares the header with the source rate. The cases pin the tolerance: 25.003 is
// far enough from 25 to warn, and 25.002 is not. The warning is not an error, so the conversion
// still succeeds and writes the target rate into the header.
TEST_F(CuesmithShift, RatesWarnWhenTheHeaderSaysAnotherRate)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"23.976", "cuesmith-shift: in.sub: its header says 23.976 frames a second, not 25\n"},
        {"25.003", "cuesmith-shift: in.sub: its header says 25.003 frames a second, not 25\n"},
        {"25.002", ""},
        {"25", ""},
    };
    for (const auto& [header, warning] : cases) {
        SCOPED_TRACE(header);
        Write("in.sub", "{1}{1}" + header + "\n{1000}{1050}Hello\n");
        const ProgramResult result = Run({"-f", "--rates", "25", "23.976", "in.sub", "out.sub"});
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Err, warning);
        EXPECT_EQ(Read("out.sub"), "{1}{1}23.976\n{959}{1007}Hello\n");
    }
    // Only a rate conversion compares: a typed shift is meant for the file as it is timed.
    Write("in.sub", "{1}{1}23.976\n{1000}\n");
    EXPECT_EQ(Run({"-f", "-4.096%", "in.sub", "out.sub"}).Err, "");
}

TEST_F(CuesmithShift, FractionRatesAreExactWhereTheirDecimalNeighboursRoundOtherwise)
{
    // 1355 x 960 / 1001 = 1299.5005 and 2063 x 960 / 1001 = 1978.5015, but -4.096% gives 1299.4992 and 1978.4995.
    const std::string film = "{1355}{2063}Hello\n";
    EXPECT_EQ(Run({"--rates", "25", "23.976", "-", "-"}, film).Out, "{1299}{1978}Hello\n");
    // 24000/1001 keeps the exact ratio 960/1001, so the halves above round up to 1300 and 1979.
    // 23.976 and 23976/1000 both give the decimal ratio 0.95904 and round down.
    EXPECT_EQ(Run({"--rates", "25", "24000/1001", "-", "-"}, film).Out, "{1300}{1979}Hello\n");
    EXPECT_EQ(Run({"--rates", "25/1", "23976/1000", "-", "-"}, film).Out, "{1299}{1978}Hello\n");

    ProgramResult result = Run({"--rate-percent", "25", "24000/1001"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "-4.0959040959041%\n");
    // 24000/30000 is exactly 0.8, so -20% is printed with no fraction digits.
    EXPECT_EQ(Run({"--rate-percent", "30000/1001", "24000/1001"}).Out, "-20%\n");
}

TEST_F(CuesmithShift, TimeShiftsAtTheFpsOrTheHeaderRate)
{
    // 1.5 s at 25 frames a second is 37.5 frames: 38, the even one.
    EXPECT_EQ(Run({"--fps", "25", "1.5s", "-", "-"}, Subtitles).Out, "{1038}{1088}Hello\r\n{1138}{1188}{y:i}World\n");
    // -0:01 is minus one second, which is 25 frames at --fps 25.
    EXPECT_EQ(Run({"--fps", "25", "-0:01", "-", "-"}, Subtitles).Out, "{975}{1025}Hello\r\n{1075}{1125}{y:i}World\n");
    // Without --fps the header's rate is used: 500 ms at 24 frames a second is 12 frames, so 1000
    // becomes 1012.
    EXPECT_EQ(Run({"500ms", "-", "-"}, "{1}{1}24\n{1000}\n").Out, "{1}{1}24\n{1012}\n");

    // A file without a header and no --fps fails; the others of the batch are still converted.
    Write("a.sub", "{1}{1}25\n{1000}\n");
    Write("b.sub", "{1000}\n");
    fs::create_directories(folder_ / "out");
    // 2 s at a.sub's header rate of 25 is 50 frames. b.sub has no header and fails with status 1,
    // and no output is made for it.
    const ProgramResult result = Run({"2s", "-d", "out", "a.sub", "b.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err,
              "cuesmith-shift: b.sub: has no frame-rate header line such as {1}{1}25: give --fps RATE for the times\n");
    EXPECT_EQ(Read("out/a.sub"), "{1}{1}25\n{1050}\n");
    EXPECT_EQ(Entries("out"), std::set<std::string>{"a.sub"});
}

// Only lines whose start frame lies in the range are retimed, and both ends are inclusive, since
// {2500} moves. The three ranges are the same: frames 1000 to 2500; 0:40 to 1:40 at the header's
// 25 frames a second; and 20 s to 50 s at --fps 50, which takes the place of the header rate.
TEST_F(CuesmithShift, RangeRetimesOnlyTheLinesThatStartInIt)
{
    const std::string film = "\xEF\xBB\xBF{1}{1}25\r\n"
                             "{500}{600}Before\r\n"
                             "{1500}{1600}{y:i}Inside, with } and {braces} and {1550}\r\n"
                             "a continuation line {1560}\r\n"
                             "{2500}{2600}|Inside too\r\n"
                             "{3000}{3100}After\r\n";
    // The {1550} inside the text of a retimed line moves with it. The {1560} on the continuation
    // line and the braces holding no number stay as they are, and the byte-order mark and CRLF
    // endings are kept.
    const std::string expected = "\xEF\xBB\xBF{1}{1}25\r\n"
                                 "{500}{600}Before\r\n"
                                 "{1525}{1625}{y:i}Inside, with } and {braces} and {1575}\r\n"
                                 "a continuation line {1560}\r\n"
                                 "{2525}{2625}|Inside too\r\n"
                                 "{3000}{3100}After\r\n";
    for (const Arguments& range : {Arguments{"--from", "1000", "--until", "2500"},
                                   Arguments{"--from", "0:40", "--until", "1:40"},
                                   Arguments{"--fps", "50", "--from", "20s", "--until", "0:00:50,0"}}) {
        SCOPED_TRACE(range[1] + " " + range.back());
        Arguments arguments = range;
        arguments.insert(arguments.end(), {"25", "-", "-"});
        const ProgramResult result = Run(arguments, film);
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Err, "");
        EXPECT_EQ(result.Out, expected);
    }
    // After a byte-order mark without a header line, the first line is a subtitle line too.
    EXPECT_EQ(Run({"--from", "1000", "25", "-", "-"}, "\xEF\xBB\xBF{1500}{1600}A\n{500}B\n").Out,
              "\xEF\xBB\xBF{1525}{1625}A\n{500}B\n");
    // --from alone has no end, so only the last line, at 3000, moves back by 25.
    EXPECT_EQ(Run({"--from", "3000", "-25", "-", "-"}, film).Out,
              film.substr(0, film.find("{3000}")) + "{2975}{3075}After\r\n");
    // --until alone has no start. The 25-to-50 rate conversion doubles Before's frames and
    // rewrites the header, and the first 31 bytes cover the mark, the header and that line.
    EXPECT_EQ(Run({"--until", "500", "--rates", "25", "50", "-", "-"}, film).Out.substr(0, 31),
              "\xEF\xBB\xBF{1}{1}50\r\n{1000}{1200}Before");
    // A range whose start lies after its end is a usage error with status 2.
    const ProgramResult backwards = Run({"--from", "2000", "--until", "1000", "25", "-", "-"}, film);
    EXPECT_EQ(backwards.ExitStatus, 2);
    EXPECT_EQ(backwards.Err, "cuesmith-shift: the range starts at frame 2000, after its end at frame 1000\n" + TryHelp);
}

// Two old=new pairs define a straight line through the points: 1000 to 959 and 2000 to 1918 give
// new = old x 0.959. So 1500 becomes 1438.5, rounded to the even 1438, and 1050 becomes 1006.95,
// so 1007.
TEST_F(CuesmithShift, SyncMovesTwoKnownPointsInFramesOrTimes)
{
    const std::string film = "{1000}{1050}A\n{1500}{1550}B\n{2000}{2050}C\n";
    const std::string synced = "{959}{1007}A\n{1438}{1486}B\n{1918}{1966}C\n";
    EXPECT_EQ(Run({"--sync", "1000=959,2000=1918", "-", "-"}, film).Out, synced);
    // The same points given as times at 25 frames a second: 0:40 is frame 1000, 0:38.36 is 959 and
    // 1:16.72 is 1918.
    EXPECT_EQ(Run({"--fps", "25", "--sync", "0:40=0:38.36,1:20=1:16.72", "-", "-"}, film).Out, synced);
    // A comma may also serve as the decimal mark inside a time, although commas separate the two
    // pairs too. Here the rate comes from the header.
    EXPECT_EQ(Run({"--sync", "0:40=0:38,36,1:20=1:16,72", "-", "-"}, "{1}{1}25\n" + film).Out, "{1}{1}25\n" + synced);
    // With --from 1500, A stays where it was while B and C still follow the sync line.
    EXPECT_EQ(Run({"--sync", "0:40=0:38.36,1:20=1:16.72", "--from", "1500", "-", "-"}, "{1}{1}25\n" + film).Out,
              "{1}{1}25\n{1000}{1050}A\n{1438}{1486}B\n{1918}{1966}C\n");

    // Times with neither a header nor --fps fail for the file with status 1, not as a usage error,
    // and nothing is printed.
    const ProgramResult noRate = Run({"--sync", "0:40=0:38.36,1:20=1:16.72", "-", "-"}, film);
    EXPECT_EQ(noRate.ExitStatus, 1);
    EXPECT_EQ(noRate.Out, "");

    const ProgramResult bad = Run({"--sync", "0=0,1:2x=100", "in.sub", "out.sub"});
    EXPECT_EQ(bad.ExitStatus, 2);
    EXPECT_EQ(bad.Err, "cuesmith-shift: --sync: '1:2x' is not a time\n" + TryHelp);
    // 1s at --fps 25 is frame 25, the same frame as the second point's, so no line can be drawn
    // through them.
    const ProgramResult samePoint = Run({"--fps", "25", "--sync", "1s=0,25=100", "in.sub", "out.sub"});
    EXPECT_EQ(samePoint.ExitStatus, 2);
    EXPECT_EQ(samePoint.Err, "cuesmith-shift: the two sync points are both at frame 25\n" + TryHelp);
    EXPECT_FALSE(Exists("out.sub"));
}

TEST_F(CuesmithShift, DryRunWritesNothingAndShowsTheEffect)
{
    Write("in.sub", "{1}{1}25\n{500}{600}A\n{1000}{1050}B\n{2000}{2050}C\n");
    Write("old.sub", "old");
    fs::create_directories(folder_ / "out");
    const std::string report = "in.sub: 6 tags would be rewritten\n"
                               "  first line: {500}{600} -> {480}{575}\n"
                               "  last line:  {2000}{2050} -> {1918}{1966}\n";
    ProgramResult result = Run({"-n", "--rates", "25", "23.976", "in.sub", "new.sub"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, report);
    EXPECT_EQ(result.Err, "");
    EXPECT_FALSE(Exists("new.sub"));

    // Even with -f, a dry run leaves an existing output as it was.
    result = Run({"--dry-run", "-f", "--rates", "25", "23.976", "in.sub", "old.sub"});
    EXPECT_EQ(result.Out, "in.sub: 6 tags would be rewritten\n"
                          "  first line: {500}{600} -> {480}{575}\n"
                          "  last line:  {2000}{2050} -> {1918}{1966}\n");
    EXPECT_EQ(Read("old.sub"), "old");

    // A range of one frame selects only line B, so two tags are counted, and B is both the first
    // and the last line.
    result = Run({"-n", "--from", "1000", "--until", "1000", "-4.096%", "-d", "out", "in.sub"});
    EXPECT_EQ(result.Out, "in.sub: 2 tags would be rewritten\n"
                          "  first line: {1000}{1050} -> {959}{1007}\n"
                          "  last line:  {1000}{1050} -> {959}{1007}\n");
    EXPECT_TRUE(Entries("out").empty());

    // With no tags, the report has only the count line.
    result = Run({"-n", "25", "-", "-"}, "no tags\n");
    EXPECT_EQ(result.Out, "standard input: 0 tags would be rewritten\n");
    // None of the four dry runs made a file anywhere in the folder.
    EXPECT_EQ(Entries(""), (std::set<std::string>{"in.sub", "old.sub", "out"}));
}

// A dry run that reports success promises a conversion that would succeed.
TEST_F(CuesmithShift, DryRunRefusesWhatAConversionWould)
{
    // Each case runs both with and without -n. Both runs must fail with status 1 and the same
    // message, and must leave the folder and both files unchanged.
    Write("in.sub", Subtitles);
    Write("out.sub", "old");
    fs::create_directories(folder_ / "folder.sub");
    const std::set<std::string> entries{"in.sub", "out.sub", "folder.sub"};
    const struct {
        Arguments arguments;
        std::string message;
    } cases[] = {
        {{"-f", "25", "in.sub", "in.sub"}, "in.sub: is the input file; nothing was written"},
        {{"25", "in.sub", "out.sub"}, "out.sub: exists; use -f to replace it"},
        {{"-f", "25", "in.sub", "folder.sub"}, "folder.sub: File access denied"},
        {{"25", "in.sub", "nowhere/out.sub"}, "nowhere/out.sub: File not found"},
        {{"25", "in.sub", "in.sub/out.sub"}, "in.sub/out.sub: Invalid filename"},
        {{"25", "missing.sub", "new.sub"}, "missing.sub: File not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Arguments dryRun = c.arguments;
        dryRun.insert(dryRun.begin(), "-n");
        for (const Arguments& arguments : {c.arguments, dryRun}) {
            const ProgramResult result = Run(arguments);
            EXPECT_EQ(result.ExitStatus, 1);
            EXPECT_EQ(result.Out, "");
            EXPECT_EQ(result.Err, "cuesmith-shift: " + c.message + "\n");
            EXPECT_EQ(Entries("."), entries);
            EXPECT_EQ(Read("in.sub"), Subtitles);
            EXPECT_EQ(Read("out.sub"), "old");
        }
    }
}

// The separator comes from the user's locale. A German locale is compiled into the test folder, as
// the machine may have none installed.
TEST_F(CuesmithShift, DecimalSeparatorFollowsTheLocale)
{
    const fs::path locales = folder_ / "locales";
    fs::create_directories(locales);
    // localedef writes the compiled locale under the test folder, and LOCPATH below makes the
    // program look there. Its output is discarded, and a failure skips the test rather than
    // failing it.
    const std::string compile = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(compile.c_str()) != 0) GTEST_SKIP() << "localedef cannot compile de_DE.UTF-8 here";
    const std::vector<std::string> german = {"LOCPATH=" + locales.string(), "LC_ALL=de_DE.UTF-8"};

    // Under the German locale the comma is read as the decimal mark and printed as one.
    ProgramResult result = Run({"--rate-percent", "25", "23,976"}, {}, german);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "-4,096%\n");

    result = Run({"-4,096%", "-", "-"}, Subtitles, german);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "{959}{1007}Hello\r\n{1055}{1103}{y:i}World\n");

    // The period is then refused, and the message shows its example with the locale's comma.
    result = Run({"-4.096%", "-", "-"}, Subtitles, german);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, "cuesmith-shift: '-4.096%' is not a valid shift: give a whole number of frames (25, -12) "
                          "or a percentage (-4,096%)\n" + TryHelp);
}


// The environment that preloads the injected faults into the program.
std::vector<std::string> WithFault(const std::string& fault)
{
    // Any sanitizer options of the test run are passed on. When there are none, the value starts
    // with the separating colon.
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    // The preload path is a macro from the faults header, and the fault name goes into the
    // variable that header names. An empty fault still sets that variable.
    return {"LD_PRELOAD=" INJECTED_FAULTS_LIBRARY, std::string(InjectedFaultsVariable) + "=" + fault,
            // The sanitizer wants its runtime first, before any preloaded library.
            std::string("ASAN_OPTIONS=") + (asanOptions ? asanOptions : "") + ":verify_asan_link_order=0"};
}

// A user without special privileges: nobody, when the tests run as root.
constexpr uid_t NormalUser = 65534;
// Exit status the child uses when it cannot switch user, so tests can tell it apart from a
// conversion failure and skip.
constexpr int NoNormalUser = 126;

// When the tests do not run as root, no switch is made and the program runs as the current user.
ProgramSetup AsNormalUser(std::vector<std::string> environment = {})
{
    ProgramSetup setup;
    setup.Environment = std::move(environment);
    if (::geteuid() != 0) return setup;
    setup.InChild = [] {
        // Groups are dropped before the user, because after setuid the process no longer has
        // root's right to change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(NormalUser) != 0 || ::setuid(NormalUser) != 0) _exit(NoNormalUser);
    };
    return setup;
}

// Gives the file to the normal user, so that it may write it.
void HandToNormalUser(const fs::path& path)
{
    // Only root can change the owner. Otherwise the file already belongs to the user the program
    // will run as.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), NormalUser, NormalUser), 0);
    }
}

// The writing end of a FIFO that a started program reads as its input, fed in parts, so that the
// test can act while the conversion is under way.
class SlowInput {
public:
    // Waits until the program has opened the FIFO.
    explicit SlowInput(const fs::path& fifo)
    {
        // A write to the FIFO after the program has closed it would otherwise raise SIGPIPE and
        // end the test process. With the signal ignored, the write returns an error and Feed
        // reports false.
        std::signal(SIGPIPE, SIG_IGN);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Opening the write end without blocking fails with ENXIO while no reader has it open. The
        // loop retries every 5 ms for up to 20 seconds instead of hanging, and any other error
        // stops it at once.
        while ((descriptor_ = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) == -1 &&
               errno == ENXIO && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Clearing the status flags makes later writes block until the program reads, which paces
        // the feeding to the conversion.
        if (descriptor_ != -1) ::fcntl(descriptor_, F_SETFL, 0);
    }
    ~SlowInput() { End(); }
    SlowInput(const SlowInput&) = delete;
    SlowInput& operator=(const SlowInput&) = delete;

    bool IsOpen() const { return descriptor_ != -1; }

    // Writes one part; false when the program no longer reads.
    bool Feed(const std::string& part)
    {
        // write may take only part of a buffer on a pipe, so the loop continues from where it
        // stopped.
        for (std::size_t done = 0; done < part.size();) {
            const ssize_t put = ::write(descriptor_, part.data() + done, part.size() - done);
            if (put <= 0) return false;
            done += static_cast<std::size_t>(put);
        }
        return true;
    }

    // Closing the descriptor gives the program the end of its input. A second call does nothing,
    // as descriptor_ is then -1.
    void End()
    {
        if (descriptor_ != -1) ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    // -1 while no FIFO is open, after a failed open, or after End.
    int descriptor_ = -1;
};

// Whether the program has written part of its output: into a temporary file beside the output
// (a name starting ".out.sub."), or into a file without a name that it holds open.
bool HasPartialOutput(pid_t program, const fs::path& folder, bool* named)
{
    // A named temporary file counts only once it holds data.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(".out.sub.", 0) == 0 && fs::file_size(entry.path()) > 0) {
            *named = true;
            return true;
        }
    }
    std::error_code ignored;
    // Each entry of /proc/PID/fd links to an open file, and stat follows the link. A regular file
    // with no links and some data is output without a name. The error-code form lets the scan end
    // quietly when the folder cannot be opened.
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(program) + "/fd", ignored)) {
        struct stat status {};
        if (::stat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 0 &&
            status.st_size > 0) {
            *named = false;
            return true;
        }
    }
    return false;
}

// Feeds subtitles until the program has written part of its output; whether it did.
bool FeedUntilPartialOutput(SlowInput& input, pid_t program, const fs::path& folder, bool* named)
{
    // One part is 64 KiB or a little more, made of a 19-byte subtitle line repeated.
    std::string part;
    while (part.size() < 64 * 1024) part += "{1000}{1050}Hello\r\n";
    // At most 1024 parts, about 64 MiB, are fed. The loop stops as soon as output shows or the
    // program stops reading, and the final check gives the answer.
    for (int fed = 0; fed < 1024; ++fed) {
        if (HasPartialOutput(program, folder, named) || !input.Feed(part)) break;
    }
    return HasPartialOutput(program, folder, named);
}

// The program is killed while its output is only partly written, and afterwards only the FIFO and
// the old out.sub, still "old", may exist. With no fault the partial output has no name. With
// NoUnnamedFiles it is a named temporary file, and SIGTERM, SIGINT and SIGHUP must leave it
// removed while the program still ends by that signal.
TEST_F(CuesmithShift, KilledMidConversionLeavesNothingButTheOldOutput)
{
    const struct {
        int signal;
        std::string fault;
    } cases[] = {
        {SIGKILL, ""},
        {SIGTERM, ""},
        {SIGTERM, NoUnnamedFiles},
        {SIGINT, NoUnnamedFiles},
        {SIGHUP, NoUnnamedFiles},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.fault.empty() ? "" : ", " + c.fault));
        // The FIFO from the previous case is removed so mkfifo can make it anew.
        fs::remove(folder_ / "in.fifo");
        ASSERT_EQ(::mkfifo((folder_ / "in.fifo").c_str(), 0600), 0);
        Write("out.sub", "old");
        ProgramSetup setup;
        setup.Environment = WithFault(c.fault);
        // Started before the writer opens the FIFO, since SlowInput waits until a reader has it
        // open.
        StartedProgram program({"-f", "25", "in.fifo", "out.sub"}, folder_, setup);
        SlowInput input(folder_ / "in.fifo");
        ASSERT_TRUE(input.IsOpen());
        bool named = false;
        ASSERT_TRUE(FeedUntilPartialOutput(input, program.Pid(), folder_, &named));
        EXPECT_EQ(named, !c.fault.empty());
        ASSERT_EQ(::kill(program.Pid(), c.signal), 0);
        // The program must end by the signal itself, not with an exit status.
        EXPECT_EQ(program.Wait().Signal, c.signal);
        EXPECT_EQ(Entries("."), std::set<std::string>({"in.fifo", "out.sub"}));
        EXPECT_EQ(Read("out.sub"), "old");
    }
}

// Without -f, an out.sub made by someone else after the conversion started is kept. At the end the
// program refuses with status 1 and leaves no partial output behind, whether that output was
// unnamed or a named temporary file.
TEST_F(CuesmithShift, OutputThatAppearsDuringTheConversionIsKept)
{
    for (const std::string fault : {"", NoUnnamedFiles}) {
        SCOPED_TRACE(fault);
        fs::remove(folder_ / "in.fifo");
        fs::remove(folder_ / "out.sub");
        ASSERT_EQ(::mkfifo((folder_ / "in.fifo").c_str(), 0600), 0);
        ProgramSetup setup;
        setup.Environment = WithFault(fault);
        StartedProgram program({"25", "in.fifo", "out.sub"}, folder_, setup);
        SlowInput input(folder_ / "in.fifo");
        ASSERT_TRUE(input.IsOpen());
        bool named = false;
        ASSERT_TRUE(FeedUntilPartialOutput(input, program.Pid(), folder_, &named));
        Write("out.sub", "theirs");
        // Closing the writer ends the input, so the program finishes the conversion and tries to
        // put the output in place.
        input.End();
        const ProgramResult result = program.Wait();
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, "cuesmith-shift: out.sub: exists; use -f to replace it\n");
        EXPECT_EQ(Read("out.sub"), "theirs");
        EXPECT_EQ(Entries("."), std::set<std::string>({"in.fifo", "out.sub"}));
    }
}

// 0733 lets users other than the owner enter drop and create files in it, but not list it. Run as
// the normal user, both a replaced and a new output must still be written, with nothing on
// standard error.
TEST_F(CuesmithShift, UnreadableFolderIsNotSyncedAndTheConversionSucceeds)
{
    Write("in.sub", Subtitles);
    Write("drop/out.sub", "old");
    HandToNormalUser(folder_ / "drop/out.sub");
    fs::permissions(folder_ / "drop", fs::perms(0733));
    for (const Arguments& arguments : {Arguments{"-f", "25", "in.sub", "drop/out.sub"}, Arguments{"25", "in.sub", "drop/new.sub"}}) {
        SCOPED_TRACE(arguments.back());
        const ProgramResult result = StartedProgram(arguments, folder_, AsNormalUser()).Wait();
        // Status 126 means the child could not switch to the normal user, so the test is skipped
        // rather than failed.
        if (result.ExitStatus == NoNormalUser) GTEST_SKIP() << "cannot switch to the user " << NormalUser;
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Err, "");
        EXPECT_EQ(Read(arguments.back()), SubtitlesPlus25);
    }
    EXPECT_EQ(Entries("drop"), std::set<std::string>({"out.sub", "new.sub"}));
}

// The injected fault makes the folder sync fail with EIO. The output is complete, so the run still
// exits 0, and each output's failed sync gives one warning line.
TEST_F(CuesmithShift, FailedFolderSyncIsAWarningOnACompleteOutput)
{
    Write("in.sub", Subtitles);
    Write("out.sub", "old");
    ProgramResult result = Run({"-f", "25", "in.sub", "out.sub"}, {}, WithFault(FolderSyncFails));
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "cuesmith-shift: out.sub: written, but its folder could not be synced: I/O error 5 (Input/output error)\n");
    EXPECT_EQ(Read("out.sub"), SubtitlesPlus25);

    Write("b.sub", Short);
    fs::create_directories(folder_ / "out");
    result = Run({"25", "-d", "out", "in.sub", "b.sub"}, {}, WithFault(FolderSyncFails));
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "cuesmith-shift: out/in.sub: written, but its folder could not be synced: I/O error 5 (Input/output error)\n"
                          "cuesmith-shift: out/b.sub: written, but its folder could not be synced: I/O error 5 (Input/output error)\n");
    EXPECT_EQ(Read("out/in.sub"), SubtitlesPlus25);
    EXPECT_EQ(Read("out/b.sub"), ShortPlus25);
}

// Root is not held back by file permissions, so the program runs as the normal user, who owns the
// read-only out.sub. Without -f it is refused as existing. With -f, and also in a dry run, it is
// refused as not writable, and nothing is left beside it.
TEST_F(CuesmithShift, WriteProtectedOutputIsRefusedEvenWithForce)
{
    Write("in.sub", Subtitles);
    Write("out.sub", "old");
    HandToNormalUser(folder_ / "out.sub");
    fs::permissions(folder_ / "out.sub", fs::perms(0444));
    const struct {
        Arguments arguments;
        std::string message;
    } cases[] = {
        {{"25", "in.sub", "out.sub"}, "cuesmith-shift: out.sub: exists; use -f to replace it\n"},
        {{"-f", "25", "in.sub", "out.sub"}, "cuesmith-shift: out.sub: File access denied\n"},
        {{"-n", "-f", "25", "in.sub", "out.sub"}, "cuesmith-shift: out.sub: File access denied\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ProgramResult result = StartedProgram(c.arguments, folder_, AsNormalUser()).Wait();
        if (result.ExitStatus == NoNormalUser) GTEST_SKIP() << "cannot switch to the user " << NormalUser;
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, c.message);
        EXPECT_EQ(Read("out.sub"), "old");
        EXPECT_EQ(Entries("."), std::set<std::string>({"in.sub", "out.sub"}));
    }
}

TEST_F(CuesmithShift, FailuresNameTheFileThatFailed)
{
    Write("in.sub", Subtitles);
    // long.sub's output is over 100 bytes, so it runs into the file size limit set below.
    Write("long.sub", std::string(200, 'x') + Subtitles);
    fs::create_directories(folder_ / "folder.sub");
    // In the child, files may grow to 100 bytes at most. SIGXFSZ is ignored, so a write past the
    // limit fails with EFBIG instead of ending the program by the signal.
    const ProgramSetup smallFiles{{}, {}, [] {
        const struct rlimit limit {100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    }};
    const struct {
        Arguments arguments;
        ProgramSetup setup;
        std::string message;
    } cases[] = {
        {{"25", "missing.sub", "out.sub"}, {}, "missing.sub: File not found"},
        {{"25", "folder.sub", "out.sub"}, {}, "folder.sub: File access denied"},
        {{"25", "in.sub", "nowhere/out.sub"}, {}, "nowhere/out.sub: File not found"},
        {{"25", "in.sub", "in.sub/out.sub"}, {}, "in.sub/out.sub: Invalid filename"},
        {{"25", "long.sub", "out.sub"}, smallFiles, "out.sub: I/O error 27 (File too large)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ProgramResult result = StartedProgram(c.arguments, folder_, c.setup).Wait();
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, "cuesmith-shift: " + c.message + "\n");
        // No output or temporary file remains after any of the failures.
        EXPECT_EQ(Entries("."), std::set<std::string>({"in.sub", "long.sub", "folder.sub"}));
    }
}

TEST_F(CuesmithShift, FullDiskNamesTheOutput)
{
    const fs::path small = folder_ / "small";
    fs::create_directories(small);
    // A 64 KiB tmpfs fills up quickly. Mounting it needs root, so the test is skipped otherwise.
    if (::geteuid() != 0 || ::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "a full disk is made with a small tmpfs, which needs root and permission to mount";
    }
    // Recorded so that TearDown unmounts the tmpfs even when an expectation below fails.
    mountPoint_ = small;
    std::string many;
    while (many.size() < 256 * 1024) many += Subtitles;
    Write("in.sub", many);
    const ProgramResult result = Run({"25", "in.sub", "small/out.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: small/out.sub: Disk full\n");
    // The partly written output is removed, leaving the small disk empty.
    EXPECT_TRUE(Entries("small").empty());
}

// Each of the 150 inputs ends in its own name after the last line, so every output can be matched
// to its input: the shifted output is SubtitlesPlus25 followed by that name.
TEST_F(CuesmithShift, LargeBatchIsPutInPlaceInGroupsWithFewDescriptors)
{
    // The child gets only 40 descriptors, far fewer than the 150 outputs, so not every output can
    // be held open at once.
    const ProgramSetup fewDescriptors{{}, {}, [] {
        const struct rlimit limit {40, 40};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }};
    Arguments arguments = {"25", "-d", "out"};
    std::set<std::string> names;
    for (int i = 0; i < 150; ++i) {
        const std::string name = std::to_string(i) + ".sub";
        Write("in/" + name, Subtitles + name);
        arguments.push_back("in/" + name);
        names.insert(name);
    }
    // All four pairs of temporary file kind and descriptor limit must give the same complete
    // result.
    for (const std::string fault : {"", NoUnnamedFiles}) {
        for (const ProgramSetup& base : {ProgramSetup{}, fewDescriptors}) {
            SCOPED_TRACE(fault + (base.InChild ? ", 40 descriptors" : ""));
            // The out folder is emptied for each pair, because existing outputs would be refused.
            fs::remove_all(folder_ / "out");
            fs::create_directories(folder_ / "out");
            ProgramSetup setup = base;
            setup.Environment = WithFault(fault);
            const ProgramResult result = StartedProgram(arguments, folder_, setup).Wait();
            EXPECT_EQ(result.ExitStatus, 0);
            EXPECT_EQ(result.Err, "");
            EXPECT_EQ(Entries("out"), names);
            for (const std::string& name : names) ASSERT_EQ(Read("out/" + name), SubtitlesPlus25 + name);
        }
    }
}

}  // namespace
}  // namespace cuesmith::testing
