// The conversion of files with their frame-rate header line, re-timing plans and dry runs.
#include "conversion/FrameConverter.h"
#include "conversion/retiming/FrameMapping.h"
#include "conversion/retiming/FrameOrTime.h"
#include "conversion/retiming/RetimePlan.h"
#include "conversion/retiming/ShiftRule.h"
#include "conversion/retiming/TimeText.h"
#include "runtime/Exceptions.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Utf16Encoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>
#include <string>

namespace cuesmith {
namespace {

namespace fs = std::filesystem;

// The UTF-8 byte order mark, which a header line may follow and still count as a header.
const std::string Mark = "\xEF\xBB\xBF";

class RetimeFiles : public ::testing::Test {
protected:
    // The output of converting input with the shift, and with headerRateText as a rate conversion.
    std::string Converted(const std::string& input, const std::string& shift,
                          const std::optional<std::string>& headerRateText = std::nullopt)
    {
        WriteFile(in, input);
        // headerRateText, when given, replaces the rate on a header line; without it, the header
        // is left as it is.
        converter.ShiftFrames(in, out, shift, headerRateText);
        return ReadFile(out);
    }

    ConversionResult Retimed(const std::string& input, const RetimePlan& plan)
    {
        WriteFile(in, input);
        return converter.Retime(InputFile{in}, OutputFile{out}, plan);
    }

    const TemporaryFolder temporaryFolder;
    const fs::path in = temporaryFolder.Path() / "in.sub";
    const fs::path out = temporaryFolder.Path() / "out.sub";
    FrameConverter converter;
};

// Worked numbers: -5% maps 1000 to 950 and 1050 to 997.5, written as 998; -4.096% maps 1000 to
// 959.04 and 1050 to 1006.99, so 959 and 1007. A header here is the first non-blank line,
// beginning with two equal tags and holding only a rate up to 1000, with spaces or tabs around it.
// An offset leaves a header alone, while a lookalike such as {1}{1}Hello shifts to {26}{26}. A
// rate conversion keeps the header's comma: 25,000 becomes 23,976.
TEST_F(RetimeFiles, HeaderLineKeepsItsTagsAndTakesTheRateOfARateConversion)
{
    struct Case {
        std::string input;
        std::string offset;      // shift 25
        std::string percentage;  // shift -5% typed
        std::string rates;       // 25 -> 23.976, -4.096%
    };
    const Case cases[] = {
        {"{1}{1}25\r\n{1000}{1050}Hello\r\n", "{1}{1}25\r\n{1025}{1075}Hello\r\n", "{1}{1}25\r\n{950}{998}Hello\r\n",
         "{1}{1}23.976\r\n{959}{1007}Hello\r\n"},
        {"{1}{1}25\n{1000}{1050}Hello\n", "{1}{1}25\n{1025}{1075}Hello\n", "{1}{1}25\n{950}{998}Hello\n",
         "{1}{1}23.976\n{959}{1007}Hello\n"},
        {"{1}{1}25", "{1}{1}25", "{1}{1}25", "{1}{1}23.976"},
        {"{1}{1}25\x1A{1000}", "{1}{1}25", "{1}{1}25", "{1}{1}23.976"},
        {Mark + "{1}{1}25\r\n{1000}{1050}Hello\r\n", Mark + "{1}{1}25\r\n{1025}{1075}Hello\r\n",
         Mark + "{1}{1}25\r\n{950}{998}Hello\r\n", Mark + "{1}{1}23.976\r\n{959}{1007}Hello\r\n"},
        {"{0}{0}25.000\n{1000}\n", "{0}{0}25.000\n{1025}\n", "{0}{0}25.000\n{950}\n", "{0}{0}23.976\n{959}\n"},
        // Header lines as real files write them: after blank lines, with spaces or tabs around the
        // rate, a comma, a lone CR, any rate above 0 up to 1000.
        {"{1}{1}2\n", "{1}{1}2\n", "{1}{1}2\n", "{1}{1}23.976\n"},
        {"{1}{1}25 \n", "{1}{1}25 \n", "{1}{1}25 \n", "{1}{1}23.976 \n"},
        {"\r\n \n{1}{1}\t25,000 \r\n{1000}\n", "\r\n \n{1}{1}\t25,000 \r\n{1025}\n", "\r\n \n{1}{1}\t25,000 \r\n{950}\n",
         "\r\n \n{1}{1}\t23,976 \r\n{959}\n"},
        {"{1}{1}23.976\r{1000}{1050}A\r", "{1}{1}23.976\r{1025}{1075}A\r", "{1}{1}23.976\r{950}{998}A\r",
         "{1}{1}23.976\r{959}{1007}A\r"},
        {"{1}{1}119.88\n{1000}\n", "{1}{1}119.88\n{1025}\n", "{1}{1}119.88\n{950}\n", "{1}{1}23.976\n{959}\n"},
        // Lines that look close but are not headers are converted as they always were.
        {"{1}{1}Hello\n{1000}\n", "{26}{26}Hello\n{1025}\n", "{1}{1}Hello\n{950}\n", "{1}{1}Hello\n{959}\n"},
        {"{1}{2}25\n", "{26}{27}25\n", "{1}{2}25\n", "{1}{2}25\n"},
        {"{1}{1}1001\n", "{26}{26}1001\n", "{1}{1}1001\n", "{1}{1}1001\n"},
        {" {1}{1}25\n", " {26}{26}25\n", " {1}{1}25\n", " {1}{1}25\n"},
        {"{1}{1}25 x\n", "{26}{26}25 x\n", "{1}{1}25 x\n", "{1}{1}25 x\n"},
        {"{1000}{1050}A\n{1}{1}25\n", "{1025}{1075}A\n{26}{26}25\n", "{950}{998}A\n{1}{1}25\n",
         "{959}{1007}A\n{1}{1}25\n"},
        {Mark + "{20}{40}25\n", Mark + "{45}{65}25\n", Mark + "{19}{38}25\n", Mark + "{19}{38}25\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // Each input is converted three ways into the same out.sub, which each call overwrites.
        EXPECT_EQ(Converted(c.input, "25"), c.offset);
        EXPECT_EQ(Converted(c.input, "-5%"), c.percentage);
        EXPECT_EQ(Converted(c.input, "-4.096%", "23.976"), c.rates);
    }
}

TEST_F(RetimeFiles, HeaderTagsAreNotCountedAsRewritten)
{
    // {1000} and {1050} are rewritten, while the two header tags and {y:i} count as unchanged,
    // which gives 2 and 3.
    const ConversionResult result = Retimed("{1}{1}23.976\r\n{1000}{1050}{y:i}Hello\r\n", RetimePlan(ShiftRule("25")));
    EXPECT_EQ(result.Counts.Rewritten, 2u);
    EXPECT_EQ(result.Counts.Unchanged, 3u);
    ASSERT_TRUE(result.Header);
    EXPECT_EQ(result.Header->RateText, "23.976");
    // 23.976 is read as the exact fraction 2997/125, since 23.976 × 125 = 2997.
    EXPECT_EQ(result.Header->Rate, (FrameRate{2997, 125}));
    // Unequal tags make the first line an ordinary subtitle line, so no header is reported.
    EXPECT_FALSE(Retimed("{1}{2}25\n", RetimePlan(ShiftRule("25"))).Header);
}

TEST_F(RetimeFiles, TimesTakeTheHeaderRate)
{
    const SyncPoints points{*FrameOrTime::Read("0:40"), *FrameOrTime::Read("0:38.36"), *FrameOrTime::Read("1:20"),
                            *FrameOrTime::Read("1:16.72")};
    // The sync points are times, so the plan has no frames until a header rate turns them into
    // frames: at 25, 0:40 is frame 1000 and 0:38.36 is frame 959.
    const RetimePlan plan(points);
    Retimed("{1}{1}25\n{1000}{1050}A\n{2000}{2050}B\n", plan);
    EXPECT_EQ(ReadFile(out), "{1}{1}25\n{959}{1007}A\n{1918}{1966}B\n");
    // At 24 frames a second the same times are other frames: 960 -> 921, 1920 -> 1841.
    Retimed("{1}{1}24\n{960}\n{1920}\n", plan);
    EXPECT_EQ(ReadFile(out), "{1}{1}24\n{921}\n{1841}\n");

    // No rate: the conversion fails before anything is written, and the old output stays.
    WriteFile(out, "old");
    EXPECT_THROW(Retimed("{1000}{1050}A\n", plan), ENoFrameRate);
    EXPECT_EQ(ReadFile(out), "old");
}

TEST_F(RetimeFiles, DryRunWritesNothing)
{
    RetimePlan plan(ShiftRule("-4.096%"));
    plan.From = FrameOrTime::Read("1000");
    WriteFile(in, "{1}{1}25\n{500}{600}A\n{1000}{1050}B\n{2000}{2050}C\n");
    // DryRunOutput takes the place of the output file, and the counts and the first and last
    // changes are still gathered.
    const ConversionResult result = converter.Retime(InputFile{in}, DryRunOutput{}, plan);
    EXPECT_FALSE(fs::exists(out));
    // Only in.sub remains in the folder, because the dry run leaves no output and no other file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(temporaryFolder.Path()), fs::directory_iterator()), 1);
    EXPECT_EQ(result.Counts.Rewritten, 4u);
    // --from 1000 leaves {500} and {600} alone, and the header's two tags also stay, so four of
    // the eight tags are unchanged.
    EXPECT_EQ(result.Counts.Unchanged, 4u);
    ASSERT_TRUE(result.FirstChange && result.LastChange);
    EXPECT_EQ(result.FirstChange->Before, "{1000}{1050}");
    EXPECT_EQ(result.FirstChange->After, "{959}{1007}");
    EXPECT_EQ(result.LastChange->Before, "{2000}{2050}");
    EXPECT_EQ(result.LastChange->After, "{1918}{1966}");
}

TEST_F(RetimeFiles, ExactMappingOutOfRangeFailsAndKeepsTheOldOutput)
{
    WriteFile(out, "old");
    // Frame 1 plus INT64_MAX does not fit, so the exact offset throws EIntOverflow, and the text
    // written to out.sub beforehand must survive.
    EXPECT_THROW(Retimed("{1}\n{2147483647}\n", RetimePlan(FrameMapping::Offset(INT64_MAX))), EIntOverflow);
    EXPECT_EQ(ReadFile(out), "old");
}

// Every kind of re-timing of a UTF-16 file gives the conversion of its text in UTF-8, encoded back.
TEST_F(RetimeFiles, Utf16FileIsConvertedAsItsUtf8TextIs)
{
    // The text holds a header, a two-byte and a three-byte UTF-8 sequence, a tag that is not a
    // frame, and a four-byte sequence, which UTF-16 needs a surrogate pair for.
    const std::string utf8 = "\r\n{1}{1}25\r\n{1000}{1050}H\xC3\xA9llo {y:i}\xE4\xB8\xAD\r\n{2000}{2050}\xF0\x9F\x98\x80\r\n";
    RetimePlan rates(ShiftRule("-4.096%"));
    rates.HeaderRateText = "23.976";
    RetimePlan part(ShiftRule("25"));
    part.From = FrameOrTime::Read("1500");
    // The plans cover an offset, a percentage, a rate conversion that rewrites the header's text,
    // a time offset, time sync points, and a shift limited to frames from 1500 on.
    const RetimePlan plans[] = {
        RetimePlan(ShiftRule("25")),
        RetimePlan(ShiftRule("-5%")),
        rates,
        RetimePlan(*ReadTime("1.5s")),  // frames at the header's rate
        RetimePlan(SyncPoints{*FrameOrTime::Read("0:40"), *FrameOrTime::Read("0:38.36"), *FrameOrTime::Read("1:20"),
                              *FrameOrTime::Read("1:16.72")}),
        part,
    };
    for (const RetimePlan& plan : plans) {
        Retimed(utf8, plan);
        const std::string expected = ReadFile(out);
        // Each plan must change the text, so that the UTF-16 comparison below cannot pass on an
        // untouched copy.
        ASSERT_NE(expected, utf8);
        for (const bool bigEndian : {false, true}) {
            SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
            const std::string mark = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
            // Both byte orders are tried after their own byte order mark, and the output must be
            // the UTF-8 result encoded the same way.
            const ConversionResult result = Retimed(mark + testing::Utf16Of(utf8, bigEndian), plan);
            EXPECT_EQ(ReadFile(out), mark + testing::Utf16Of(expected, bigEndian));
            ASSERT_TRUE(result.Header);
            // The reported rate text is the one in the input, 25, even for the plan that writes
            // 23.976 into the output.
            EXPECT_EQ(result.Header->RateText, "25");
        }
    }
}

TEST_F(RetimeFiles, CuesAreTheFramesOfTheSubtitleLines)
{
    // Only lines that begin with a frame tag are cues, so the header, the {y:i} line and the x
    // line are not. A line with one frame tag ends where it starts ({1100}, and {1300} before
    // {y:i}); a lone CR ends a line; { 1250} is still read despite its space; and byte 26 ends the
    // input, so {1500} is never seen.
    const std::string text = "{1}{1}25\r\n{1000}{1050}Hello\r\n{y:i}{5}{6}\r\nx{7}{8}\n{1100}Only\r{1200}{ 1250}{3}A\n"
                             "{1300}{y:i}{1350}B\n{1400}{1450}\x1A{1500}{1550}";
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
        {1000, 1050}, {1100, 1100}, {1200, 1250}, {1300, 1300}, {1400, 1450}};
    for (const bool utf16 : {false, true}) {
        SCOPED_TRACE(utf16 ? "UTF-16" : "8-bit");
        WriteFile(in, utf16 ? "\xFF\xFE" + testing::Utf16Of(text, false) : text);
        const CueList list = converter.ReadCues(InputFile{in});
        std::vector<std::pair<std::int32_t, std::int32_t>> cues;
        for (const Cue& cue : list.Cues) cues.emplace_back(cue.Start, cue.End);
        EXPECT_EQ(cues, expected);
        ASSERT_TRUE(list.Header);
        EXPECT_EQ(list.Header->Rate, (FrameRate{25, 1}));
    }
    // Reading cues writes nothing.
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace cuesmith
