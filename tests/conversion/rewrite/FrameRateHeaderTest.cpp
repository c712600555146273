/*
 * Tests FrameRateHeader, a streaming recogniser for a first subtitle line "{1}{1}rate" that may
 * follow a UTF-8 mark and blank lines. The Recognise helper feeds pieces until a verdict, or calls
 * Finish if the input runs out first. It then collects WriteKept, which is the header line with an
 * optional new rate text, and ReplayRest, which is the bytes held but not kept, plus any input
 * never taken. Every case runs at several piece sizes, so a verdict reached at any byte boundary
 * must give the same result. Kept and rest together must restore the input byte for byte.
 */
#include "conversion/rewrite/FrameRateHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace cuesmith {
namespace {

using Verdict = FrameRateHeader::Verdict;

// What one run of the recogniser yields; rateText is filled only for a Header verdict.
struct Recognised {
    Verdict verdict = Verdict::Undecided;
    std::string kept;  // WriteKept, with the new rate text when one is given
    std::string rest;  // ReplayRest, then the bytes the recogniser did not take
    std::string rateText;
};

// Feeds the input in pieces of the given size, as blocks of a file would come.
Recognised Recognise(const std::string& input, std::size_t piece, const std::string* newRateText)
{
    FrameRateHeader header;
    std::size_t offset = 0;
    while (offset < input.size() && header.GetVerdict() == Verdict::Undecided) {
        const std::size_t size = std::min(piece, input.size() - offset);
        const std::size_t taken = header.Feed(input.data() + offset, size);
        offset += taken;
        // A short take means the recogniser decided inside this piece; the bytes it left stay at
        // offset and join rest below.
        if (taken < size) break;
    }
    // Finish decides input that ends without a line end, such as "{1}{1}29.97", which is still a
    // header.
    if (header.GetVerdict() == Verdict::Undecided) header.Finish();
    Recognised result;
    result.verdict = header.GetVerdict();
    // Each call makes a callback that appends every chunk it receives to the given string.
    const auto append = [](std::string& to) { return [&to](const char* data, std::size_t size) { to.append(data, size); }; };
    header.WriteKept(append(result.kept), newRateText);
    header.ReplayRest(append(result.rest));
    result.rest += input.substr(offset);
    if (result.verdict == Verdict::Header) result.rateText = header.RateText();
    return result;
}

const std::string Mark = "\xEF\xBB\xBF";

TEST(FrameRateHeader, FindsTheHeaderLineAndKeepsItWithANewRate)
{
    struct Case {
        std::string input;
        std::string rateText;
        std::string kept;  // with the new rate 23.976
        std::string rest;
    };
    // The two fields are integer texts for 0 or 1, as in "{-0}{+1}". Rates from 0.001 to 1000 are
    // accepted, with a rate text of at most 20 bytes. A new rate is written with "," when the old
    // text used ",". Whitespace around the rate is kept, and "\r" alone or byte 26 ends the line.
    const Case cases[] = {
        {"{1}{1}25\r\n{100}{200}A", "25", "{1}{1}23.976\r\n", "{100}{200}A"},
        {"{1}{1}25\n{100}{200}A", "25", "{1}{1}23.976\n", "{100}{200}A"},
        {"{1}{1}29.97", "29.97", "{1}{1}23.976", ""},
        {"{1}{1}25\x1A{2}", "25", "{1}{1}23.976", "\x1A{2}"},
        {Mark + "{1}{1}25\n{1}", "25", Mark + "{1}{1}23.976\n", "{1}"},
        {"{0}{0}25\n", "25", "{0}{0}23.976\n", ""},
        {"{ 01}{$1}60.\n", "60.", "{ 01}{$1}23.976\n", ""},
        {"{-0}{+1}025\n", "025", "{-0}{+1}23.976\n", ""},
        {"{1}{1}3.0001\n", "3.0001", "{1}{1}23.976\n", ""},
        {"{1}{1}99.99\n", "99.99", "{1}{1}23.976\n", ""},
        {"{1}{1}25.00000000000000000\n", "25.00000000000000000", "{1}{1}23.976\n", ""},
        // As real files write them.
        {"{1}{1}2\n", "2", "{1}{1}23.976\n", ""},
        {"{1}{1}3\n", "3", "{1}{1}23.976\n", ""},
        {"{1}{1}100\n", "100", "{1}{1}23.976\n", ""},
        {"{1}{1}1000\n", "1000", "{1}{1}23.976\n", ""},
        {"{1}{1}0.001\n", "0.001", "{1}{1}23.976\n", ""},
        {"{1}{1}25 \n", "25", "{1}{1}23.976 \n", ""},
        {"{1}{1} \t25\t \r\n{5}", "25", "{1}{1} \t23.976\t \r\n", "{5}"},
        {"{1}{1}23,976\n", "23,976", "{1}{1}23,976\n", ""},
        {"{1}{1}25,\n", "25,", "{1}{1}23,976\n", ""},
        {"{1}{1}25\r", "25", "{1}{1}23.976\r", ""},
        {"{1}{1}25\rX", "25", "{1}{1}23.976\r", "X"},
        {"{1}{1}25\r{10}{20}A", "25", "{1}{1}23.976\r", "{10}{20}A"},
        {"{1}{1}25\r\x1A", "25", "{1}{1}23.976\r", "\x1A"},
        {"{1}{1}25 \x1A", "25", "{1}{1}23.976 ", "\x1A"},
        {"\n{1}{1}25\n{5}", "25", "\n{1}{1}23.976\n", "{5}"},
        {"\r\n \t\r\n\r{1}{1}25\n", "25", "\r\n \t\r\n\r{1}{1}23.976\n", ""},
        {Mark + "\n{1}{1}25\n", "25", Mark + "\n{1}{1}23.976\n", ""},
    };
    const std::string newRate = "23.976";
    for (const auto& c : cases) {
        // Pieces of 1, 2 and 5 bytes and the whole input put the point of decision at many offsets
        // within a piece.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{5}, c.input.size()}) {
            SCOPED_TRACE("'" + c.input + "' in pieces of " + std::to_string(piece));
            const Recognised withNewRate = Recognise(c.input, piece, &newRate);
            EXPECT_EQ(withNewRate.verdict, Verdict::Header);
            EXPECT_EQ(withNewRate.rateText, c.rateText);
            EXPECT_EQ(withNewRate.kept, c.kept);
            EXPECT_EQ(withNewRate.rest, c.rest);
            // Kept as it is, the line is every byte it was.
            const Recognised asItIs = Recognise(c.input, piece, nullptr);
            EXPECT_EQ(asItIs.kept + asItIs.rest, c.input);
        }
    }
}

TEST(FrameRateHeader, GivesBackEveryByteOfALineThatIsNotAHeader)
{
    // Refused inputs include unequal or non-integer fields, anything but whitespace after the
    // rate, and a rate of 0 or above 1000. A header line may not begin with a space or tab,
    // although blank lines before it may hold them. A run longer than MaxBlankSize, a broken or
    // doubled mark, and byte 26 are also refused.
    const std::string cases[] = {
        "",
        "{1}{1}Hello\n",
        "{1}{1}0\n",
        "{1}{1}0.0\n",
        "{1}{1}1000.001\n",
        "{1}{1}1001\n",
        "{1}{2}25\n",
        "{2}{1}25\n",
        "{1}{1}25 x\n",
        "{1}{1}25 5\n",
        "{1}{1}2 5\n",
        "{1 }{1}25\n",
        "{1}{1}.5\n",
        "{1}{1}25.5.\n",
        "{1}{1}25,5.\n",
        "{1}{1}25.5,\n",
        "{1}{1}\n",
        "{1}{1} \n",
        "{1} {1}25\n",
        "\n \n",
        " \n {1}{1}25\n",
        "\t{1}{1}25\n",
        std::string(FrameRateHeader::MaxBlankSize + 1, '\n') + "{1}{1}25\n",
        "{1}{1}" + std::string(FrameRateHeader::MaxBlankSize + 1, ' ') + "25\n",
        "{1}{1}",
        "{1}",
        "{1}x{1}25\n",
        "{y:i}{1}25\n",
        "x{1}{1}25\n",
        " {1}{1}25\n",
        "{100}{200}Hello\n{1}{1}25\n",
        "{1}{1}25.000000000000000001\n",  // a rate text of 21 bytes
        "\xEF\xBB{1}{1}25\n",
        "\xEF{1}{1}25\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF{1}{1}25\n",
        "\x1A{1}{1}25\n",
    };
    for (const std::string& input : cases) {
        // The max keeps the piece at least one byte long when the input is empty.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::max<std::size_t>(input.size(), 1)}) {
            SCOPED_TRACE("'" + input + "' in pieces of " + std::to_string(piece));
            const Recognised result = Recognise(input, piece, nullptr);
            EXPECT_EQ(result.verdict, Verdict::NotHeader);
            // On a NotHeader verdict, kept holds only a leading mark, and every other byte comes
            // back through rest.
            const bool marked = input.rfind(Mark, 0) == 0;
            EXPECT_EQ(result.kept, marked ? Mark : "");
            EXPECT_EQ(result.rest, marked ? input.substr(3) : input);
        }
    }
}

TEST(FrameRateHeader, HoldsLongBodiesWithoutKeepingThem)
{
    const std::string spaces(1 << 20, ' ');
    // The first field is 1 MiB of spaces before 1, and the second is 1 MiB of zeros; WriteKept
    // must still reproduce the whole line.
    const std::string header = "{" + spaces + "1}{" + std::string(1 << 20, '0') + "}25\n";
    Recognised result = Recognise(header + "{5}", 4096, nullptr);
    EXPECT_EQ(result.verdict, Verdict::Header);
    EXPECT_EQ(result.kept, header);
    EXPECT_EQ(result.rest, "{5}");

    const std::string notHeader = "{" + spaces + "2}{1}25\n";
    result = Recognise(notHeader, 4096, nullptr);
    EXPECT_EQ(result.verdict, Verdict::NotHeader);
    EXPECT_EQ(result.rest, notHeader);
}

TEST(FrameRateHeader, ReadsTheRateExactly)
{
    FrameRateHeader header;
    const std::string line = "{1}{1}23.976\n";
    EXPECT_EQ(header.Feed(line.data(), line.size()), line.size());
    ASSERT_EQ(header.GetVerdict(), Verdict::Header);
    // 23.976 is 23976/1000, which reduces to 2997/125.
    EXPECT_EQ(header.Rate(), (FrameRate{2997, 125}));
}

}  // namespace
}  // namespace cuesmith
