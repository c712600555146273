// cuesmith-shift end to end: what a conversion says it did not do, or did that players will not
// show, on standard error: each warning exactly when its case occurs, never on a clean file.
#include "tests/cli/CuesmithShiftFixture.h"
#include "tests/support/Utf16Encoding.h"

namespace cuesmith::testing {
namespace {

const std::string Name = "cuesmith-shift: standard input: ";
const std::string NoFrames = Name + "no frame numbers in braces; copied unchanged (is it a MicroDVD file?)\n";

struct WarningCase {
    Arguments shift;  // the arguments before "- -"
    std::string input;
    std::string err;
};

class Warnings : public CuesmithShift {
protected:
    // Each case's input from standard input to standard output, converted and in a dry run.
    void Expect(const std::vector<WarningCase>& cases) const
    {
        for (const auto& c : cases) {
            Arguments arguments = c.shift;
            arguments.insert(arguments.end(), {"-", "-"});
            std::string trace;
            for (const auto& argument : arguments) trace += argument + " ";
            SCOPED_TRACE(trace + "on '" + c.input + "'");
            const ProgramResult result = Run(arguments, c.input);
            EXPECT_EQ(result.ExitStatus, 0);
            EXPECT_EQ(result.Err, c.err);
            arguments.insert(arguments.begin(), "-n");
            EXPECT_EQ(Run(arguments, c.input).Err, c.err) << "in a dry run";
        }
    }
};

TEST_F(Warnings, NoFrameNumbersInBracesIsNoMicroDvdFile)
{
    Expect({
        {{"25"}, "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n", NoFrames},  // SubRip
        {{"25"}, "[0][6]Hello\n[7][12]World\n", NoFrames},                  // MPL2
        {{"25"}, "{y:i}Hello\n{}\n", NoFrames},
        {{"25"}, "", NoFrames},
        // Near misses: one frame number, or a header line alone, is a MicroDVD file.
        {{"25"}, "{y:i}Hello {5}\n", ""},
        {{"25"}, "{1}{1}25\r\n", ""},
        {{"--from", "100", "25"}, "{1}{2}A\n", ""},  // a frame number outside the range is one still
    });
}

TEST_F(Warnings, SubtitlesMovedBeforeFrameZero)
{
    const std::string film = "{1}{1}25\r\n{100}{200}A\r\n{300}{400}B {50}\r\n";
    Expect({
        {{"-250"}, film, Name + "1 subtitle now starts before frame 0 (at line 2)\n"},
        {{"-350"}, film, Name + "2 subtitles now start before frame 0 (the first at line 2)\n"},
        {{"--fps", "25", "-14s"}, film, Name + "2 subtitles now start before frame 0 (the first at line 2)\n"},
        {{"-100"}, film, ""},                         // to frame 0 itself
        {{"-60"}, "{100}{200}A {50}\n", ""},          // a tag inside the line is no subtitle's start
        {{"-1"}, "{-164}{-68}A\n{5}{9}B\n", ""},      // before 0 already: the file's own
        {{"-6"}, "{-164}{-68}A\n{5}{9}B\n", Name + "1 subtitle now starts before frame 0 (at line 2)\n"},
        {{"-200"}, "{100}{200}A\r{300}{400}B\r", Name + "1 subtitle now starts before frame 0 (at line 1)\n"},
        {{"-350"}, "{100}{200}A\r{300}{400}B\r", Name + "2 subtitles now start before frame 0 (the first at line 1)\n"},
        {{"-200"}, "x\r{300}{400}B\r{100}{200}A\r", Name + "1 subtitle now starts before frame 0 (at line 3)\n"},
        {{"-200"}, "x\r\n{300}{400}B\r{500}{600}C\n{100}{200}A\r", Name + "1 subtitle now starts before frame 0 (at line 4)\n"},
        {{"-50%"}, "{100}{200}A\n", ""},              // a percentage keeps the sign
    });
}

TEST_F(Warnings, FrameNumbersThat32BitsCannotHold)
{
    Expect({
        {{"2147483000"}, "{1000}{1050}A\n",
         Name + "1 subtitle now starts before frame 0 (at line 1)\n" + Name + "2 frame numbers wrapped around at 32 bits\n"},
        {{"2147483000"}, "{600}{700}A\n", Name + "1 frame number wrapped around at 32 bits\n"},
        {{"-2147483000"}, "{-1000}{5}A\n", Name + "1 frame number wrapped around at 32 bits\n"},
        {{"2147482647"}, "{1000}{1000}A\n", ""},  // exactly the largest
        {{"25"}, "{2147483648}{5}A\n", Name + "1 frame number beyond 32 bits was left as it was\n"},
        {{"25"}, "{10000000000000}{-2147483649}{$100000000}A\n",
         Name + "3 frame numbers beyond 32 bits were left as they were\n"},
        {{"0"}, "{2147483647}{-2147483648}{$FFFFFFFF}A\n", ""},
        {{"25"}, "{99999999999 }{99999999999x}{5}A\n", ""},  // not integer texts at all
    });
}

TEST_F(Warnings, AByte26BeforeTheEndCutsTheText)
{
    Expect({
        {{"25"}, "{1}{2}A\r\n{3}{4}B\x1A\r\n{5}{6}C\r\n{7}{8}D\r\n",
         Name + "the text ends at a byte 26 at line 2; the 2 lines after it were not copied\n"},
        {{"25"}, "{1}{2}A\r\n\x1A{5}{6}C", Name + "the text ends at a byte 26 at line 2; the line after it was not copied\n"},
        {{"25"}, "{1}{2}A\r\n\x1A", ""},
        {{"25"}, "{1}{2}A\r\n\x1A\r\n\r\n", ""},
        {{"25"}, "{1}{1}25\r\n\x1A{5}", Name + "the text ends at a byte 26 at line 2; the line after it was not copied\n"},
        // End-of-file padding of DOS and CP/M editors: more bytes 26 and line ends only.
        {{"25"}, "{1}{2}A\r\n\x1A\x1A", ""},
        {{"25"}, "{1}{2}A\x1A\x1A\r\n", ""},
        {{"25"}, "{1}{2}A\n\x1A\n\x1A", ""},
        {{"25"}, "{1}{2}A\n\x1A\x1A\n\x1A{5}\n", Name + "the text ends at a byte 26 at line 2; the line after it was not copied\n"},
        // Line numbers count CR LF, LF and a lone CR, mixed in one file.
        {{"25"}, "{1}{2}A\r\n{3}{4}B\r{5}{6}C\n\x1A{7}", Name + "the text ends at a byte 26 at line 4; the line after it was not copied\n"},
        {{"25"}, "{1}{2}A\r\n\r\n\n\r\x1A{7}", Name + "the text ends at a byte 26 at line 5; the line after it was not copied\n"},
    });
}

TEST_F(Warnings, FpsThatTheHeaderContradicts)
{
    const std::string film = "{1}{1}29.970\r\n{100}{200}A\r\n";
    Expect({
        {{"--fps", "25", "1s"}, film, Name + "its header says 29.970 frames a second, not the --fps 25 used\n"},
        {{"--fps", "24000/1001", "1s"}, film, Name + "its header says 29.970 frames a second, not the --fps 24000/1001 used\n"},
        {{"--fps", "29.97", "1s"}, film, ""},
        {{"--fps", "25", "10"}, film, ""},  // the rate is not used
        {{"--fps", "25", "1s"}, "{100}{200}A\r\n", ""},
    });
}

TEST_F(Warnings, NoneOnACleanFile)
{
    const std::string film = "\xEF\xBB\xBF{1}{1}23.976\r\n{1000}{1050}{y:i}Hello\r\n{1100}{1150}World|again\r\n";
    Expect({{{"25"}, film, ""}, {{"-4.096%"}, film, ""}, {{"--rates", "23.976", "25"}, film, ""}, {{"--fps", "23.976", "-1.5s"}, film, ""},
            {{"--verbose", "25"}, film, Name + "tags rewritten: 4, unchanged: 3\n"}});
}

// A UTF-16 file's header line gives a time shift its rate, as an 8-bit file's does.
TEST_F(Warnings, Utf16HeaderLineGivesTimesTheirRate)
{
    const std::string mark = "\xFF\xFE";
    const ProgramResult result = Run({"1s", "-", "-"}, mark + Utf16Of("{1}{1}25\r\n{1000}{1050}A\r\n", false));
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out, mark + Utf16Of("{1}{1}25\r\n{1025}{1075}A\r\n", false));
}

// A header line written by a conversion to a high frame rate is read back by the conversion back.
TEST_F(Warnings, HighFrameRatesGoThereAndBack)
{
    const std::string film = "{1}{1}24\r\n{1000}{1050}A\r\n";
    const ProgramResult there = Run({"--rates", "24", "120", "-", "-"}, film);
    EXPECT_EQ(there.Out, "{1}{1}120\r\n{5000}{5250}A\r\n");
    const ProgramResult back = Run({"--rates", "120", "24", "-", "-"}, there.Out);
    EXPECT_EQ(back.Out, film);
    EXPECT_EQ(back.Err, "");
    EXPECT_EQ(Run({"--rates", "24", "1200", "-", "-"}, film).ExitStatus, 2);
}

}  // namespace
}  // namespace cuesmith::testing
