#include "conversion/FrameConverter.h"
#include "conversion/numbers/IntegerText.h"
#include "conversion/retiming/ShiftRule.h"
#include "conversion/retiming/ShiftText.h"
#include "conversion/rewrite/TagRewriter.h"
#include "tests/conversion/rewrite/RewriteTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace cuesmith {
namespace {

// A sink with one block of the given size, which hands what it takes to Taken.
class CheckingSink : public ByteSink {
public:
    explicit CheckingSink(std::size_t blockSize) : block_(blockSize) {}
    std::span<char> Block() override { return block_; }
    void Filled(std::size_t size) override { Taken(block_.data(), size); }

protected:
    ~CheckingSink() = default;
    virtual void Taken(const char* data, std::size_t size) = 0;

private:
    std::vector<char> block_;
};

using testing::StringSink;

// As small an output block as a sink may lend, so that tags and text meet its end everywhere.
constexpr std::size_t SmallestBlock = ByteSink::MinBlockSize;
// The block of a file's conversion.
constexpr std::size_t FileBlock = FrameConverter::BlockSize;

struct RewriteCase {
    std::string input;
    std::string shift;
    std::string expected;
    std::uint64_t rewritten;
    std::uint64_t unchanged;
};

struct Result {
    std::string output;
    TagCounts counts;
};

// Feeds the input in the given blocks, as a file read would, into output blocks of the given size.
Result Rewrite(const std::string& shift, const std::vector<std::string>& blocks, std::size_t outputBlock = FileBlock)
{
    const ShiftRule rule(shift);
    StringSink sink(outputBlock);
    TagRewriter rewriter(rule, sink);
    for (const auto& block : blocks) rewriter.Feed(block.data(), block.size());
    rewriter.Finish();
    return {sink.text, rewriter.Counts()};
}

// Every way of cutting the input into one, two or three blocks, and one-byte blocks.
std::vector<std::vector<std::string>> Splits(const std::string& input)
{
    return testing::Splits(input, 2);
}

void ExpectRewrites(const RewriteCase& c)
{
    SCOPED_TRACE("input '" + c.input + "' shift '" + c.shift + "'");
    for (const auto& blocks : Splits(c.input)) {
        for (const std::size_t outputBlock : {FileBlock, SmallestBlock}) {
            const Result result = Rewrite(c.shift, blocks, outputBlock);
            ASSERT_EQ(result.output, c.expected) << "blocks of " << blocks[0].size() << ", " << blocks[1].size()
                                                 << ", ... into blocks of " << outputBlock;
            ASSERT_EQ(result.counts.Rewritten, c.rewritten);
            ASSERT_EQ(result.counts.Unchanged, c.unchanged);
        }
    }
    // The same amid text, in two blocks cut anywhere in the case's own bytes.
    const std::string pad(100, 'p');
    const std::string input = pad + c.input + pad;
    const std::string expected = pad + c.expected + (c.input.find('\x1A') == std::string::npos ? pad : "");
    for (std::size_t cut = pad.size(); cut <= pad.size() + c.input.size(); ++cut) {
        const Result result = Rewrite(c.shift, {input.substr(0, cut), input.substr(cut)});
        ASSERT_EQ(result.output, expected) << "padded, cut at " << cut;
        ASSERT_EQ(result.counts.Rewritten, c.rewritten);
        ASSERT_EQ(result.counts.Unchanged, c.unchanged);
    }
}

TEST(TagRewriter, RewritesNumericTagsAndCopiesEverythingElse)
{
    const RewriteCase cases[] = {
        {"", "25", "", 0, 0},
        {"no tags at all\r\n", "25", "no tags at all\r\n", 0, 0},
        {"{1000}{1050}Hello", "25", "{1025}{1075}Hello", 2, 0},
        {"{007}{ 5}{+5}{$1F}{-0}", "0", "{7}{5}{5}{31}{0}", 5, 0},
        {"{1}", "2147483647", "{-2147483648}", 1, 0},
        {"{9}{99}{1234567}{12345678}{123456789}{1234567890}{0000000000012}", "1",
         "{10}{100}{1234568}{12345679}{123456790}{1234567891}{13}", 7, 0},
        {"{-1}{99999974}{9999975}{99999975}{-26}", "25", "{24}{99999999}{10000000}{100000000}{-1}", 5, 0},
        // Every length of number on both sides of a power of ten.
        {"{99}{999}{9999}{99999}{999999}", "1", "{100}{1000}{10000}{100000}{1000000}", 5, 0},
        {"{100}{1000}{10000}{100000}{1000000}{10000000}", "-1", "{99}{999}{9999}{99999}{999999}{9999999}", 6, 0},
        // Line breaks and 8-bit bytes are ordinary bytes.
        {"{1}{2}Gr\xFC\xDF\x65\r\n{3}{4}\xE9t\xE9\r\n", "25", "{26}{27}Gr\xFC\xDF\x65\r\n{28}{29}\xE9t\xE9\r\n", 4, 0},
        // Bodies that are not integer texts.
        {"{y:i}Text", "25", "{y:i}Text", 0, 1},
        {"{}", "25", "{}", 0, 1},
        {"{5 }{1 000}{12.5}{2147483648}{-}{$}{0x}", "25", "{5 }{1 000}{12.5}{2147483648}{-}{$}{0x}", 0, 7},
        // The bytes on either side of the digits, and 8-bit bytes, inside a body that fits in a word.
        {"{12/}{12:}{1/2}{9:9}{0@}{5\xB0}{\xB9}{7\x7F}", "25", "{12/}{12:}{1/2}{9:9}{0@}{5\xB0}{\xB9}{7\x7F}", 0, 8},
        // "}" as the last byte of the sixteen after a "{", and one byte beyond them.
        {"{y:i}{abcdefghijklmno}{abcdefghijklmnop}{1}0123456789abcdef", "25",
         "{y:i}{abcdefghijklmno}{abcdefghijklmnop}{26}0123456789abcdef", 1, 3},
        {"{12{34}", "25", "{12{34}", 0, 1},
        {"{{1}", "25", "{{1}", 0, 1},
        {"{12\r\n}", "25", "{12\r\n}", 0, 1},
        {"}{1}}", "25", "}{26}}", 1, 0},
        // The input ends at the first byte 26, also inside a tag.
        {"ab\x1A", "25", "ab", 0, 0},
        {"{1}\x1A{2}rest", "25", "{26}", 1, 0},
        {"{  007\x1A}", "25", "{  007", 0, 0},
        {"{y:\x1A}", "25", "{y:", 0, 0},
        // A tag without "}" before the end is copied as it stands.
        {"{1}{12", "25", "{26}{12", 1, 0},
        {"{1}{", "25", "{26}{", 1, 0},
        {"{12 and more", "25", "{12 and more", 0, 0},
        // An invalid shift changes no byte.
        {"{1000}{y:i}{007}x{12", "1e3", "{1000}{y:i}{007}x{12", 0, 3},
        {"{1000}", "", "{1000}", 0, 1},
    };
    for (const auto& c : cases) ExpectRewrites(c);
}

// What a rewrite counts and finds besides the bytes does not depend on where the blocks end.
TEST(TagRewriter, CountsAndFindingsAreTheSameInBlocksCutAnywhere)
{
    const std::string input = "{100}{200}A\r\n"
                              "{ 300}{9}B {50}\r\n"
                              "{2147483648}{007}{-2147483649 }\r\n"
                              "{50}{60}C\n"    // line 4: the first start moved before 0
                              "{ 70}{-5}D\n"   // and the second, through the scanner
                              "{-5}{1}E\n"     // before 0 already
                              "{$100000000}{12\x1A{1}";
    for (const auto& blocks : testing::Splits(input, 1)) {
        const ShiftRule rule("-100");
        StringSink sink;
        TagRewriter rewriter(rule, sink);
        for (const auto& block : blocks) rewriter.Feed(block.data(), block.size());
        rewriter.Finish();
        const TagCounts counts = rewriter.Counts();
        const TextFindings findings = rewriter.Findings();
        SCOPED_TRACE("blocks of " + std::to_string(blocks[0].size()) + ", " + std::to_string(blocks[1].size()));
        ASSERT_EQ(counts.FrameNumbers, 12u);
        ASSERT_EQ(counts.Rewritten, 12u);
        ASSERT_EQ(counts.Changed, 12u);
        ASSERT_EQ(counts.BeyondRange, 2u);  // "-2147483649 " is no integer text
        ASSERT_EQ(counts.Unchanged, 3u);
        ASSERT_EQ(counts.Wrapped, 0u);
        ASSERT_EQ(findings.StartsBeforeZero, 2u);
        ASSERT_EQ(findings.FirstStartBeforeZeroLine, 4u);
        ASSERT_EQ(findings.EndOfInputLine, 7u);
    }
}

TEST(TagRewriter, PercentageShiftsRoundToEvenAndWriteSixtyFourBits)
{
    const RewriteCase cases[] = {
        {"{1000}{1050}Hello", "-5%", "{950}{998}Hello", 2, 0},
        {"{1}{3}{5}{y:i}", "50%", "{2}{4}{8}{y:i}", 3, 1},
        {"{2000000000}", "100%", "{4000000000}", 1, 0},
        {"{123}{-7}", "-100%", "{0}{0}", 2, 0},
    };
    for (const auto& c : cases) ExpectRewrites(c);
}

TEST(TagRewriter, WritesEveryNumberUpToAMillion)
{
    // Every value of the lengths that real files hold, read as one word and written back.
    std::string input;
    std::string expected;
    for (int frame = 0; frame < 1000000; ++frame) {
        input += "{" + std::to_string(frame) + "}";
        expected += "{" + std::to_string(frame + 1) + "}";
    }
    // Compared as a whole, so that a failure does not print megabytes.
    EXPECT_TRUE(Rewrite("1", {input}).output == expected);
}

// The rewrite as the one-byte-at-a-time reading describes it, with ApplyShift deciding each body.
Result ReferenceRewrite(const std::string& input, const std::string& shift)
{
    const std::size_t end = std::min(input.find('\x1A'), input.size());
    Result result;
    for (std::size_t next = 0; next < end;) {
        const std::size_t open = std::min(input.find('{', next), end);
        result.output.append(input, next, open - next);
        if (open == end) break;
        const std::size_t close = input.find('}', open + 1);
        if (close >= end) {
            result.output.append(input, open, end - open);
            break;
        }
        const std::string body = input.substr(open + 1, close - open - 1);
        result.output += "{" + ApplyShift(shift, body) + "}";
        ++(IsValidShift(shift) && TryStrToInt(body) ? result.counts.Rewritten : result.counts.Unchanged);
        next = close + 1;
    }
    return result;
}

void ExpectSameAsReference(const std::string& input, const std::string& shift, const std::vector<std::string>& blocks,
                           std::size_t outputBlock = FileBlock)
{
    const Result expected = ReferenceRewrite(input, shift);
    const Result result = Rewrite(shift, blocks, outputBlock);
    ASSERT_EQ(result.output, expected.output);
    ASSERT_EQ(result.counts.Rewritten, expected.counts.Rewritten);
    ASSERT_EQ(result.counts.Unchanged, expected.counts.Unchanged);
}

std::string RandomTagsAndText(std::mt19937& random)
{
    static const std::string Pieces[] = {
        "{", "}", "{1}", "{25}", "{1000}", "{1050}", "{9999999}", "{12345678}", "{123456789}", "{2147483647}",
        "{2147483648}", "{-5}", "{+7}", "{ 42}", "{42 }", "{007}", "{$1F}", "{0x10}", "{y:i}", "{}", "0", "12",
        "345", "6789", " ", "-", "$", "x", "Hello", "\r\n", "\xE9", "\x1A", "1{2", "{4{5}",
    };
    std::uniform_int_distribution<std::size_t> count(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Pieces) - 1);
    std::string text;
    for (std::size_t n = count(random); n > 0; --n) text += Pieces[pick(random)];
    return text;
}

TEST(TagRewriter, AgreesWithApplyShiftOnEveryTagOfRandomInput)
{
    std::mt19937 random(20261216);
    for (int round = 0; round < 3000; ++round) {
        const std::string input = RandomTagsAndText(random);
        for (const std::string shift : {"25", "-1000", "0", "-4.096%", "1e3"}) {
            SCOPED_TRACE("input '" + input + "' shift '" + shift + "'");
            ExpectSameAsReference(input, shift, {input});
            const std::size_t cut = std::uniform_int_distribution<std::size_t>(0, input.size())(random);
            ExpectSameAsReference(input, shift, {input.substr(0, cut), input.substr(cut)}, SmallestBlock);
        }
    }
}

// Cuts the input into blocks of the given size, the last one shorter.
std::vector<std::string> Blocks(const std::string& input, std::size_t size)
{
    std::vector<std::string> blocks;
    for (std::size_t i = 0; i < input.size(); i += size) blocks.push_back(input.substr(i, size));
    return blocks;
}

TEST(TagRewriter, AgreesWithApplyShiftInInputBlocksOfEverySize)
{
    // Tags, "}" and byte 26 fall on both sides of block boundaries and at their edges.
    const std::string inputs[] = {
        "{1000}{1050}Hello\r\n{y:i}{1100}{1150}World\r\n{1200}{1250}Gr\xFC\xDF\x65\r\n",
        "}}{1}}{2}{}{3}}}",
        "{1}" + std::string(40, 'x') + "{2}" + std::string(40, 'y'),
        "{1}{" + std::string(30, ' ') + std::string(30, '0') + "12}{3}",
        "{" + std::string(50, '0') + "7",
        "no tags at all, and no braces either",
        // Unfinished and nested tags.
        "{1}{2}text{123",
        "{12{34}{5}{{6}",
        // The input ends at the first byte 26, wherever it falls.
        "{1}abc}{2}\x1A{3}}{4}",
        "\x1A{1}",
        "{1}{2}{3}{4}{5}{6}{7}\x1A",
        "{1}{2}{3" "\x1A" "}{4}",
    };
    for (const std::string& input : inputs) {
        for (std::size_t blockSize = 1; blockSize <= input.size(); ++blockSize) {
            SCOPED_TRACE("input '" + input + "' blocks of " + std::to_string(blockSize));
            ExpectSameAsReference(input, "25", Blocks(input, blockSize));
        }
    }
}

TEST(TagRewriter, AgreesWithApplyShiftOnRandomBytesInInputBlocksOfEverySize)
{
    static const char Bytes[] = "{{{}}}0123456789 -+x$\r\n\x1A";
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::size_t> length(2, 300);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Bytes - 2);
    for (int round = 0; round < 300; ++round) {
        std::string input;
        for (std::size_t n = length(random); n > 0; --n) {
            // Byte 26 rarely, so that most inputs run to their end.
            const char byte = Bytes[pick(random)];
            if (byte != '\x1A' || random() % 8 == 0) input += byte;
        }
        for (const std::string shift : {"25", "-4.096%"}) {
            for (std::size_t blockSize = 1; blockSize <= input.size(); ++blockSize) {
                SCOPED_TRACE("input '" + input + "' shift '" + shift + "' blocks of " + std::to_string(blockSize));
                ExpectSameAsReference(input, shift, Blocks(input, blockSize), SmallestBlock);
            }
        }
    }
}

TEST(TagRewriter, AgreesWithApplyShiftAcrossManyOutputBlocks)
{
    // Text runs of every length between tags, so that text and tags meet the end of an output
    // block at many offsets.
    std::string input;
    for (std::uint32_t n = 0; input.size() < 3 * FileBlock; ++n) {
        input += "{" + std::to_string(n * 7) + "}{" + std::to_string(n * 7 + 3) + "}";
        input += std::string(n % 37, static_cast<char>('a' + n % 26)) + (n % 5 == 0 ? "{y:i}\r\n" : "\r\n");
    }
    for (const std::string shift : {"25", "-4.096%"}) {
        const Result expected = ReferenceRewrite(input, shift);
        for (const std::size_t blockSize : {FileBlock, std::size_t{4093}, std::size_t{17}}) {
            for (const std::size_t outputBlock : {FileBlock, std::size_t{4093}, SmallestBlock}) {
                SCOPED_TRACE("shift '" + shift + "' blocks of " + std::to_string(blockSize) + " into " +
                             std::to_string(outputBlock));
                // Compared as a whole, so that a failure does not print megabytes.
                ASSERT_TRUE(Rewrite(shift, Blocks(input, blockSize), outputBlock).output == expected.output);
            }
        }
    }
}

TEST(TagRewriter, LongestTagsMeetTheEndOfAnOutputBlockAtEveryOffset)
{
    // The longest 32-bit and 64-bit results, in blocks that hold two of them or less.
    for (const std::string shift : {"-1", "429496729500%"}) {
        for (std::size_t phase = 0; phase < 64; ++phase) {
            const std::string input = std::string(phase, 'a') + "{-2147483648}{-2147483648}b{-2147483648}cc{1}" +
                                      std::string(phase, 'd');
            for (const std::size_t outputBlock : {SmallestBlock, SmallestBlock + 1, 2 * SmallestBlock - 1}) {
                SCOPED_TRACE("shift '" + shift + "' phase " + std::to_string(phase) + " into " + std::to_string(outputBlock));
                ExpectSameAsReference(input, shift, {input}, outputBlock);
            }
        }
    }
}

// Output that is checked as it arrives, so that gigantic bodies need no gigantic strings.
class TallySink final : public CheckingSink {
public:
    TallySink() : CheckingSink(FileBlock) {}
    std::uint64_t Size() const { return size_; }
    std::uint64_t counts[256] = {};
    std::string tail;

private:
    void Taken(const char* data, std::size_t size) override
    {
        for (std::size_t i = 0; i < size; ++i) ++counts[static_cast<unsigned char>(data[i])];
        size_ += size;
        tail.append(data, size);
        if (tail.size() > 64) tail.erase(0, tail.size() - 64);
    }

    std::uint64_t size_ = 0;
};

constexpr std::uint64_t LongRun = 8u << 20;

void FeedRun(TagRewriter<>& rewriter, char byte, std::uint64_t count)
{
    const std::string block(FileBlock, byte);
    for (std::uint64_t left = count; left > 0;) {
        const std::size_t n = left < block.size() ? static_cast<std::size_t>(left) : block.size();
        rewriter.Feed(block.data(), n);
        left -= n;
    }
}

void Feed(TagRewriter<>& rewriter, const std::string& text)
{
    rewriter.Feed(text.data(), text.size());
}

TEST(TagRewriter, LongRunsOfSpacesAndZerosBeforeDigitsAreStillANumber)
{
    const ShiftRule rule("25");
    TallySink sink;
    TagRewriter rewriter(rule, sink);
    Feed(rewriter, "{");
    FeedRun(rewriter, ' ', LongRun);
    FeedRun(rewriter, '0', LongRun);
    Feed(rewriter, "17}x");
    rewriter.Finish();
    EXPECT_EQ(sink.tail, "{42}x");
    EXPECT_EQ(sink.Size(), 5u);
    EXPECT_EQ(rewriter.Counts().Rewritten, 1u);
}

TEST(TagRewriter, LongBodyThatStopsBeingANumberIsPassedOnUnchanged)
{
    for (const std::string rest : {"17a}x", "17 x}x"}) {
        SCOPED_TRACE(rest);
        const ShiftRule rule("25");
        TallySink sink;
        TagRewriter rewriter(rule, sink);
        Feed(rewriter, "{-");
        FeedRun(rewriter, '0', LongRun);
        Feed(rewriter, rest);
        FeedRun(rewriter, ' ', LongRun);
        Feed(rewriter, "}");
        rewriter.Finish();
        EXPECT_EQ(sink.Size(), 2 + LongRun + rest.size() + LongRun + 1);
        EXPECT_EQ(sink.counts[static_cast<unsigned char>('0')], LongRun);
        EXPECT_EQ(sink.counts[static_cast<unsigned char>(' ')], LongRun + (rest == "17 x}x" ? 1 : 0));
        EXPECT_EQ(sink.tail.back(), '}');
        EXPECT_EQ(rewriter.Counts().Unchanged, 1u);
        EXPECT_EQ(rewriter.Counts().Rewritten, 0u);
    }
}

TEST(TagRewriter, LongUnfinishedTagIsWrittenBackAtTheEnd)
{
    const ShiftRule rule("25");
    TallySink sink;
    TagRewriter rewriter(rule, sink);
    Feed(rewriter, "{");
    FeedRun(rewriter, ' ', LongRun);
    FeedRun(rewriter, '0', LongRun);
    Feed(rewriter, "12");
    rewriter.Finish();
    EXPECT_EQ(sink.Size(), 1 + 2 * LongRun + 2);
    EXPECT_EQ(sink.counts[static_cast<unsigned char>(' ')], LongRun);
    EXPECT_EQ(sink.counts[static_cast<unsigned char>('0')], LongRun);
    EXPECT_EQ(sink.tail.substr(sink.tail.size() - 3), "012");
    EXPECT_EQ(rewriter.Counts().Rewritten + rewriter.Counts().Unchanged, 0u);
}

}  // namespace
}  // namespace cuesmith
