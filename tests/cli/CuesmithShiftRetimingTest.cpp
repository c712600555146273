// cuesmith-shift end to end: what a conversion computes: frame rates, the header line, times, the
// range of lines retimed, and the sync of two points.
#include "tests/cli/CuesmithShiftFixture.h"

#include <filesystem>
#include <utility>

namespace cuesmith::testing {
namespace {

namespace fs = std::filesystem;

// Each time is scaled by 23.976 / 25 and rounded: 1000 gives 959.04, so 959, and 1050 gives
// 1006.992, so 1007. The CR LF and LF line ends and the {y:i} tag come through unchanged.
TEST_F(CuesmithShift, ShiftsByTheRatesBetweenTwoFrameRates)
{
    Write("in.sub", Subtitles);
    const ProgramResult result = Run({"--rates", "25", "23.976", "in.sub", "out.sub"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(Read("out.sub"), "{959}{1007}Hello\r\n{1055}{1103}{y:i}World\n");
}

TEST_F(CuesmithShift, RatePercentPrintsTheShiftText)
{
    // The percentage is (second / first - 1) x 100. So 23.976 / 25 gives -4.096 and 25 / 24 gives
    // 4.1666…, printed to 15 significant digits with trailing zeros dropped, which makes equal
    // rates print 0%.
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
    // Every case is a usage error: status 2, nothing on standard output, and the message followed
    // by TryHelp. A zero first rate shows up as the division's own failure, and 0 and 0 as an
    // invalid operation. A zero second rate, where no division fails, gets the above-zero message
    // instead.
    const std::vector<std::pair<Arguments, std::string>> cases = {
        // What is no rate is named as --fps names it, with the separator of this locale where the
        // other one was written.
        {{"--rate-percent", "abc", "25"}, "--rate-percent: 'abc' is not a frame rate"},
        {{"--rate-percent", "25", "23,976"}, "--rate-percent: '23,976' is not a frame rate (this locale writes 23.976)"},
        {{"--rates", "25", "23,976", "in.sub", "out.sub"}, "--rates: '23,976' is not a frame rate (this locale writes 23.976)"},
        {{"--fps", "23,976", "1s", "in.sub", "out.sub"}, "--fps: '23,976' is not a frame rate (this locale writes 23.976)"},
        {{"--fps", "abc", "1s", "in.sub", "out.sub"}, "--fps: 'abc' is not a frame rate"},
        // A file where the second rate should be is that mistake, not a missing OUTPUT.
        {{"--rates", "25", "in.sub", "out.sub"}, "--rates: 'in.sub' is not a frame rate"},
        {{"--rates", "25", "23.976", "in.sub"}, "missing OUTPUT after in.sub"},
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
    // in.sub exists, so each run fails on its arguments alone and not on a missing input.
    Write("in.sub", Subtitles);
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(message);
        const ProgramResult result = Run(arguments);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "cuesmith-shift: " + message + "\n" + TryHelp);
    }
    // No case got as far as writing the output.
    EXPECT_FALSE(Exists("out.sub"));
}

TEST_F(CuesmithShift, HeaderLineKeepsItsTagsAndFollowsARateConversion)
{
    const std::string film = "{1}{1}25\r\n{1000}{1050}Hello\r\n";
    // The header {1}{1}25 is kept unless the rates change it. At -5%, 1050 scales to 997.5, which
    // rounds to the even 998. At 30 / 25, 1000 scales to 1200. With 24000/1001, the new header
    // reads 23.976023976024.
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
    // Only the two tags of the Hello line are rewritten; the header's two {1} tags count as
    // unchanged.
    EXPECT_EQ(verbose.Err, "cuesmith-shift: standard input: tags rewritten: 2, unchanged: 2\n");
}

TEST_F(CuesmithShift, RatesWarnWhenTheHeaderSaysAnotherRate)
{
    // A header within 0.002 of the first rate passes silently, while one 0.003 away warns. Either
    // way the run succeeds and the new header says 23.976.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"23.976", "cuesmith-shift: in.sub: its header says 23.976 frames a second, not 25\n"},
        {"25.003", "cuesmith-shift: in.sub: its header says 25.003 frames a second, not 25\n"},
        {"25.002", ""},
        {"25", ""},
    };
    for (const auto& [header, warning] : cases) {
        SCOPED_TRACE(header);
        Write("in.sub", "{1}{1}" + header + "\n{1000}{1050}Hello\n");
        // -f replaces the out.sub written by the previous case.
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
    EXPECT_EQ(Run({"--rates", "25", "24000/1001", "-", "-"}, film).Out, "{1300}{1979}Hello\n");
    // Fractions equal to the decimals, 25/1 and 23976/1000, round the same way as 23.976.
    EXPECT_EQ(Run({"--rates", "25/1", "23976/1000", "-", "-"}, film).Out, "{1299}{1978}Hello\n");

    ProgramResult result = Run({"--rate-percent", "25", "24000/1001"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "-4.0959040959041%\n");
    // 24000/1001 over 30000/1001 is exactly 0.8, so the percentage is a plain -20 with no trailing
    // digits.
    EXPECT_EQ(Run({"--rate-percent", "30000/1001", "24000/1001"}).Out, "-20%\n");
}

TEST_F(CuesmithShift, TimeShiftsAtTheFpsOrTheHeaderRate)
{
    // 1.5 s at 25 frames a second is 37.5 frames: 38, the even one.
    EXPECT_EQ(Run({"--fps", "25", "1.5s", "-", "-"}, Subtitles).Out, "{1038}{1088}Hello\r\n{1138}{1188}{y:i}World\n");
    // -0:01 is one second back, which is 25 frames at --fps 25, so 1000 becomes 975.
    EXPECT_EQ(Run({"--fps", "25", "-0:01", "-", "-"}, Subtitles).Out, "{975}{1025}Hello\r\n{1075}{1125}{y:i}World\n");
    // With no --fps, the header's 24 sets the rate: 500 ms is 12 frames, so 1000 becomes 1012, and
    // the header stays.
    EXPECT_EQ(Run({"500ms", "-", "-"}, "{1}{1}24\n{1000}\n").Out, "{1}{1}24\n{1012}\n");

    // A file without a header and no --fps fails; the others of the batch are still converted.
    Write("a.sub", "{1}{1}25\n{1000}\n");
    Write("b.sub", "{1000}\n");
    fs::create_directories(folder_ / "out");
    // a.sub's header gives 25, so 2s is 50 frames and 1000 becomes 1050. b.sub fails on its own,
    // which makes the exit status 1 and leaves no out/b.sub.
    const ProgramResult result = Run({"2s", "-d", "out", "a.sub", "b.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err,
              "cuesmith-shift: b.sub: has no frame-rate header line such as {1}{1}25: give --fps RATE for the times\n");
    EXPECT_EQ(Read("out/a.sub"), "{1}{1}25\n{1050}\n");
    EXPECT_EQ(Entries("out"), std::set<std::string>{"a.sub"});
}

TEST_F(CuesmithShift, RangeRetimesOnlyTheLinesThatStartInIt)
{
    // The byte-order mark and the header pass through unchanged. On a line that starts in the
    // range, every number tag moves by 25, even {1550} in the text, while } and {braces} stay as
    // they are. The continuation line starts with no tag, so it keeps {1560}.
    const std::string film = "\xEF\xBB\xBF{1}{1}25\r\n"
                             "{500}{600}Before\r\n"
                             "{1500}{1600}{y:i}Inside, with } and {braces} and {1550}\r\n"
                             "a continuation line {1560}\r\n"
                             "{2500}{2600}|Inside too\r\n"
                             "{3000}{3100}After\r\n";
    const std::string expected = "\xEF\xBB\xBF{1}{1}25\r\n"
                                 "{500}{600}Before\r\n"
                                 "{1525}{1625}{y:i}Inside, with } and {braces} and {1575}\r\n"
                                 "a continuation line {1560}\r\n"
                                 "{2525}{2625}|Inside too\r\n"
                                 "{3000}{3100}After\r\n";
    // All three ranges cover the same frames, 1000 to 2500: 0:40 and 1:40 at the header's 25, and
    // 20s and 50s at --fps 50. The line at 2500 is retimed, so the end is inclusive, while the
    // lines at 500 and 3000 are not.
    for (const Arguments& range : {Arguments{"--from", "1000", "--until", "2500"},
                                   Arguments{"--from", "0:40", "--until", "1:40"},
                                   Arguments{"--fps", "50", "--from", "20s", "--until", "0:00:50,0"}}) {
        SCOPED_TRACE(range[1] + " " + range.back());
        Arguments arguments = range;
        arguments.insert(arguments.end(), {"25", "-", "-"});
        const ProgramResult result = Run(arguments, film);
        EXPECT_EQ(result.ExitStatus, 0);
        // The times at 50 are the header's 25 twice over: the file says otherwise.
        EXPECT_EQ(result.Err, range[0] == "--fps" ? "cuesmith-shift: standard input: its header says 25 frames a second, not the --fps 50 used\n" : "");
        EXPECT_EQ(result.Out, expected);
    }
    // After a byte-order mark without a header line, the first line is a subtitle line too.
    EXPECT_EQ(Run({"--from", "1000", "25", "-", "-"}, "\xEF\xBB\xBF{1500}{1600}A\n{500}B\n").Out,
              "\xEF\xBB\xBF{1525}{1625}A\n{500}B\n");
    // An open-ended range from 3000 holds only the last line, so only it moves back 25.
    EXPECT_EQ(Run({"--from", "3000", "-25", "-", "-"}, film).Out,
              film.substr(0, film.find("{3000}")) + "{2975}{3075}After\r\n");
    // The 31 bytes are the 3-byte mark, the 10-byte new header {1}{1}50 with its CR LF, and the
    // 18-byte first line, whose 500 and 600 double to 1000 and 1200 at 50 over 25.
    EXPECT_EQ(Run({"--until", "500", "--rates", "25", "50", "-", "-"}, film).Out.substr(0, 31),
              "\xEF\xBB\xBF{1}{1}50\r\n{1000}{1200}Before");
    const ProgramResult backwards = Run({"--from", "2000", "--until", "1000", "25", "-", "-"}, film);
    EXPECT_EQ(backwards.ExitStatus, 2);
    EXPECT_EQ(backwards.Err, "cuesmith-shift: the range starts at frame 2000, after its end at frame 1000\n" + TryHelp);
}

// A line ends at CR LF, LF or a lone CR (old Mac editors), also where a file mixes them.
TEST_F(CuesmithShift, RangeEndsLinesAtEveryLineEnd)
{
    // In the second case only the line at 100 lies in 0 to 150, so it alone moves; this shows that
    // the lone CR ends the first line before {2000}.
    const struct {
        Arguments range;
        std::string input;
        std::string output;
    } cases[] = {
        {{"--from", "1000", "--until", "2500"}, "{100}{200}a\r{2000}{2100}b\r{3000}{3100}c\r",
         "{100}{200}a\r{2025}{2125}b\r{3000}{3100}c\r"},
        {{"--from", "0", "--until", "150"}, "{100}{200}a\r{2000}{2100}b\r{3000}{3100}c\r",
         "{125}{225}a\r{2000}{2100}b\r{3000}{3100}c\r"},
        {{"--from", "1000", "--until", "2500"}, "{100}{200}a\r\n{2000}{2100}b\r{3000}{3100}c\n{2200}{2300}d\r",
         "{100}{200}a\r\n{2025}{2125}b\r{3000}{3100}c\n{2225}{2325}d\r"},
        // A tag's body that spans a lone CR ends the line it began.
        {{"--from", "1000"}, "x{1\r2}\r{2000}{2100}b\r", "x{1\r2}\r{2025}{2125}b\r"},
        {{"--from", "1000"}, "{500}{5\r{2000}}b\r", "{500}{5\r{2000}}b\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        Arguments arguments = c.range;
        arguments.insert(arguments.end(), {"25", "-", "-"});
        const ProgramResult result = Run(arguments, c.input);
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Out, c.output);
    }
}

TEST_F(CuesmithShift, SyncMovesTwoKnownPointsInFramesOrTimes)
{
    const std::string film = "{1000}{1050}A\n{1500}{1550}B\n{2000}{2050}C\n";
    const std::string synced = "{959}{1007}A\n{1438}{1486}B\n{1918}{1966}C\n";
    // The two points fix a straight line through 1000 to 959 and 2000 to 1918, a factor of 0.959.
    // So 1500 gives 1438.5, rounded to the even 1438, and 2050 gives 1965.95, rounded to 1966.
    EXPECT_EQ(Run({"--sync", "1000=959,2000=1918", "-", "-"}, film).Out, synced);
    // At --fps 25, 0:40 and 1:20 are frames 1000 and 2000, and 0:38.36 and 1:16.72 are 959 and
    // 1918: the same points as above.
    EXPECT_EQ(Run({"--fps", "25", "--sync", "0:40=0:38.36,1:20=1:16.72", "-", "-"}, film).Out, synced);
    // A comma can also be the decimal separator inside these times, so 0:38,36 reads as 0:38.36,
    // and the header's 25 takes the place of --fps.
    EXPECT_EQ(Run({"--sync", "0:40=0:38,36,1:20=1:16,72", "-", "-"}, "{1}{1}25\n" + film).Out, "{1}{1}25\n" + synced);
    // With --from 1500 the line at 1000 is not moved, though the sync points still come from 1000
    // and 2000.
    EXPECT_EQ(Run({"--sync", "0:40=0:38.36,1:20=1:16.72", "--from", "1500", "-", "-"}, "{1}{1}25\n" + film).Out,
              "{1}{1}25\n{1000}{1050}A\n{1438}{1486}B\n{1918}{1966}C\n");

    // Times without --fps or a header have no rate, so the run fails with status 1 and writes
    // nothing.
    const ProgramResult noRate = Run({"--sync", "0:40=0:38.36,1:20=1:16.72", "-", "-"}, film);
    EXPECT_EQ(noRate.ExitStatus, 1);
    EXPECT_EQ(noRate.Out, "");

    const ProgramResult bad = Run({"--sync", "0=0,1:2x=100", "in.sub", "out.sub"});
    EXPECT_EQ(bad.ExitStatus, 2);
    EXPECT_EQ(bad.Err, "cuesmith-shift: --sync: '1:2x' is not a time\n" + TryHelp);
    // At --fps 25, 1s is frame 25, the same frame as the second point's 25, so the two points
    // coincide and the run is a usage error.
    const ProgramResult samePoint = Run({"--fps", "25", "--sync", "1s=0,25=100", "in.sub", "out.sub"});
    EXPECT_EQ(samePoint.ExitStatus, 2);
    EXPECT_EQ(samePoint.Err, "cuesmith-shift: the two sync points are both at frame 25\n" + TryHelp);
    EXPECT_FALSE(Exists("out.sub"));
}

}  // namespace
}  // namespace cuesmith::testing
