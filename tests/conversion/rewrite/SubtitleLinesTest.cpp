#include "conversion/retiming/FrameMapping.h"
#include "conversion/retiming/RetimePlan.h"
#include "conversion/retiming/ShiftRule.h"
#include "conversion/rewrite/ByteSink.h"
#include "conversion/rewrite/SubtitleLines.h"
#include "conversion/rewrite/TagRewriter.h"
#include "tests/conversion/rewrite/RewriteTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cuesmith {
namespace {

using testing::StringSink;

struct Rewritten {
    std::string output;
    TagCounts counts;
    std::optional<LineChange> first;
    std::optional<LineChange> last;
};

Rewritten Rewrite(const std::vector<std::string>& blocks, const FrameRange* range, bool recordChanges)
{
    const ShiftRule later("1000");
    StringSink sink;
    SubtitleLines lines(range, recordChanges);
    TagRewriter rewriter(later, sink, lines);
    for (const std::string& block : blocks) rewriter.Feed(block.data(), block.size());
    rewriter.Finish();
    return {sink.text, rewriter.Counts(), lines.FirstChange(), lines.LastChange()};
}

// The input whole, cut once anywhere, and a byte at a time.
std::vector<std::vector<std::string>> Splits(const std::string& input)
{
    return testing::Splits(input, 1);
}

const FrameRange Range{100, 200};

TEST(SubtitleLines, RangeRetimesTheLinesThatStartInIt)
{
    struct Case {
        std::string input;
        std::string expected;
        std::uint64_t rewritten;
        std::uint64_t unchanged;
    };
    const Case cases[] = {
        // Every numeric tag of a line that starts in the range, none of one that does not.
        {"{150}{300}A {5}\n{50}{150}B {5}\n", "{1150}{1300}A {1005}\n{50}{150}B {5}\n", 3, 3},
        // Both ends are in the range.
        {"{100}\n{200}\n{99}\n{201}\n", "{1100}\n{1200}\n{99}\n{201}\n", 2, 2},
        {"{150}\r\n{50}\r\n{150}", "{1150}\r\n{50}\r\n{1150}", 2, 1},
        {"\n\n{150}\n", "\n\n{1150}\n", 1, 0},
        // A continuation line does not begin with a tag: it is no subtitle line of its own.
        {"{150}{160}First\nsecond {170}\n{180}{190}Third\n", "{1150}{1160}First\nsecond {170}\n{1180}{1190}Third\n", 4, 1},
        // Braces in the text.
        {"{150}{160}a {y:i} b } c {12{34} {170}\n", "{1150}{1160}a {y:i} b } c {12{34} {1170}\n", 3, 2},
        {"{y:i}{150}{160}X\n", "{y:i}{150}{160}X\n", 0, 3},
        {"x{150}{160}\n {150}\n", "x{150}{160}\n {150}\n", 0, 3},
        // A line break inside a tag's body starts a line that does not begin with a tag.
        {"{150}{a\n{150}b}{150}\n{150}\n", "{1150}{a\n{150}b}{150}\n{1150}\n", 2, 2},
        {"{150}{a\n}{150}\n", "{1150}{a\n}{150}\n", 1, 2},
        // The start frame is any integer text.
        {"{  0150}{5}\n{$96}{5}\n", "{1150}{1005}\n{1150}{1005}\n", 4, 0},
        // The input ends at a byte 26, or inside a tag.
        {"{150}\x1A{150}", "{1150}", 1, 0},
        {"{150}{16", "{1150}{16", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        for (const auto& blocks : Splits(c.input)) {
            const Rewritten result = Rewrite(blocks, &Range, false);
            ASSERT_EQ(result.output, c.expected) << "first block of " << blocks[0].size();
            ASSERT_EQ(result.counts.Rewritten, c.rewritten);
            ASSERT_EQ(result.counts.Unchanged, c.unchanged);
        }
    }
}

TEST(SubtitleLines, ShowsTheFirstAndLastLineRetimed)
{
    const std::string input = "x {5}\n{50}{60}\n{150}{160}{y:i}{170}A\n{150}B\n{190} {5}\n{250}\n";
    for (const auto& blocks : Splits(input)) {
        const Rewritten ranged = Rewrite(blocks, &Range, true);
        ASSERT_TRUE(ranged.first && ranged.last);
        EXPECT_EQ(ranged.first->Before, "{150}{160}");
        EXPECT_EQ(ranged.first->After, "{1150}{1160}");
        EXPECT_EQ(ranged.last->Before, "{190}");
        EXPECT_EQ(ranged.last->After, "{1190}");
    }
    // Without a range every numeric tag is re-timed, but only subtitle lines are shown.
    const Rewritten all = Rewrite({input}, nullptr, true);
    EXPECT_EQ(all.output, "x {1005}\n{1050}{1060}\n{1150}{1160}{y:i}{1170}A\n{1150}B\n{1190} {1005}\n{1250}\n");
    EXPECT_EQ(all.first->Before, "{50}{60}");
    EXPECT_EQ(all.first->After, "{1050}{1060}");
    EXPECT_EQ(all.last->Before, "{250}");
    EXPECT_EQ(all.last->After, "{1250}");

    EXPECT_FALSE(Rewrite({"{50}\nno tags\n"}, &Range, true).first);
}

TEST(SubtitleLines, ShowsALongTagCutShort)
{
    const std::string spaces(100, ' ');
    const Rewritten result = Rewrite({"{" + spaces + "150}{" + spaces + "160}\n"}, &Range, true);
    ASSERT_TRUE(result.first);
    EXPECT_EQ(result.first->Before, "{" + spaces.substr(0, SubtitleLines::MaxShownSize - 1) + "...");
    EXPECT_EQ(result.first->After, "{1150}{1160}");
}

}  // namespace
}  // namespace cuesmith
