#include "AlternateBlockRewrite.h"
#include "ByteSink.h"
#include "Exceptions.h"
#include "FileDescriptor.h"
#include "PosixFile.h"
#include "ShiftFrames.h"
#include "ShiftRule.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

namespace cuesmith {
namespace {

struct Converted {
    std::string output;
    TagCounts counts;
};

class AlternateBlocksFiles : public ::testing::Test {
protected:
    // The rewrite in alternate blocks of the given size; a test failure when it declines the input.
    Converted InAlternateBlocks(const std::string& input, const std::string& shift, std::size_t blockSize)
    {
        WriteFile(inputPath, input);
        FileDescriptor in = OpenFile(inputPath, O_RDONLY);
        FileDescriptor out = OpenFile(outputPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const auto counts = RewriteInAlternateBlocks(in.Get(), out.Get(), ShiftRule(shift), blockSize);
        EXPECT_TRUE(counts.has_value());
        out.Close();
        return {ReadFile(outputPath), counts.value_or(TagCounts{})};
    }

    // The rewrite from start to end on one thread: an input given as a descriptor is never split.
    Converted FromStartToEnd(const std::string& input, const std::string& shift)
    {
        WriteFile(inputPath, input);
        FileDescriptor in = OpenFile(inputPath, O_RDONLY);
        const TagCounts counts = ConvertFrames(FrameInput{"", in.Get()}, FrameOutput{outputPath}, ShiftRule(shift));
        return {ReadFile(outputPath), counts};
    }

    void ExpectSameAsFromStartToEnd(const std::string& input, const std::string& shift, std::size_t blockSize)
    {
        SCOPED_TRACE("input '" + input + "' shift '" + shift + "' blocks of " + std::to_string(blockSize));
        const Converted expected = FromStartToEnd(input, shift);
        const Converted converted = InAlternateBlocks(input, shift, blockSize);
        EXPECT_EQ(converted.output, expected.output);
        EXPECT_EQ(converted.counts.Rewritten, expected.counts.Rewritten);
        EXPECT_EQ(converted.counts.Unchanged, expected.counts.Unchanged);
    }

    const TemporaryFolder folder;
    const std::string inputPath = folder.Path() / "in.sub";
    const std::string outputPath = folder.Path() / "out.sub";
};

TEST_F(AlternateBlocksFiles, GivesTheBytesOfARewriteFromStartToEnd)
{
    // Each input cut into blocks of every small size, so that tags, "}" and byte 26 fall on both
    // sides of block boundaries and at their edges.
    const std::string inputs[] = {
        "{1000}{1050}Hello\r\n{y:i}{1100}{1150}World\r\n{1200}{1250}Gr\xFC\xDF\x65\r\n",
        "}}{1}}{2}{}{3}}}",
        // Blocks with no "}": the part before runs on through them.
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
        for (std::size_t blockSize = 1; blockSize < input.size(); ++blockSize) ExpectSameAsFromStartToEnd(input, "25", blockSize);
    }
}

TEST_F(AlternateBlocksFiles, AgreesWithARewriteFromStartToEndOnRandomInput)
{
    static const char Bytes[] = "{{{}}}0123456789 -+x\r\n\x1A";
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
        const std::size_t blockSize = std::uniform_int_distribution<std::size_t>(1, input.size() - 1)(random);
        for (const std::string shift : {"25", "-4.096%"}) ExpectSameAsFromStartToEnd(input, shift, blockSize);
        if (HasFailure()) return;
    }
}

TEST_F(AlternateBlocksFiles, WritesPartsThatFillSeveralOutputBlocks)
{
    // Each "{0}" becomes "{1000000}": a part of one block writes three output blocks, in turn.
    std::string input;
    while (input.size() < 3 * ByteSink::BlockSize) input += "{0}";
    const Converted converted = InAlternateBlocks(input, "1000000", ByteSink::BlockSize);
    std::string expected;
    for (std::size_t n = input.size() / 3; n > 0; --n) expected += "{1000000}";
    // Compared as a whole, so that a failure does not print megabytes.
    EXPECT_TRUE(converted.output == expected);
    EXPECT_EQ(converted.counts.Rewritten, input.size() / 3);
}

TEST_F(AlternateBlocksFiles, FailsWithTheFirstFailureInTheFile)
{
    // Frame 1 leaves the 64-bit range and frame 100000 the extended range. The first block's part
    // meets its failure only at the block's end, long after the next part has met its own at its
    // start: the failure is still the one that comes first in the file.
    constexpr std::size_t BlockSize = 1 << 16;
    std::string text;
    while (text.size() < BlockSize - 100) text += "{0}{0}Line of text\r\n";
    const auto blocks = [&](const std::string& endOfFirst, const std::string& startOfSecond) {
        std::string first = text + endOfFirst;
        first.resize(BlockSize, 'x');
        return first + "}" + startOfSecond + text;
    };
    const auto rewrite = [&](const std::string& input) { InAlternateBlocks(input, "1e4930%", BlockSize); };
    for (int round = 0; round < 5; ++round) {
        EXPECT_THROW(rewrite(blocks("{100000}", "{1}")), EOverflow);
        EXPECT_THROW(rewrite(blocks("{1}", "{100000}")), EInvalidOp);
    }
    EXPECT_THROW(rewrite(blocks("", "{100000}")), EOverflow);
    // After a byte 26 nothing is rewritten, so nothing fails.
    const Converted converted = InAlternateBlocks(blocks("\x1A", "{1}"), "1e4930%", BlockSize);
    EXPECT_TRUE(converted.output == FromStartToEnd(blocks("\x1A", "{1}"), "0").output);
}

TEST_F(AlternateBlocksFiles, DeclinesWhatItCannotSplit)
{
    const ShiftRule rule("25");
    WriteFile(inputPath, "{1}{2}");
    FileDescriptor in = OpenFile(inputPath, O_RDONLY);
    FileDescriptor out = OpenFile(outputPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // An input of one block.
    EXPECT_FALSE(RewriteInAlternateBlocks(in.Get(), out.Get(), rule, 6).has_value());
    // A pipe, on either side.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const FileDescriptor pipeRead(pipe[0]);
    const FileDescriptor pipeWrite(pipe[1]);
    EXPECT_FALSE(RewriteInAlternateBlocks(pipeRead.Get(), out.Get(), rule, 1).has_value());
    EXPECT_FALSE(RewriteInAlternateBlocks(in.Get(), pipeWrite.Get(), rule, 1).has_value());
    out.Close();
    EXPECT_EQ(ReadFile(outputPath), "");
}

}  // namespace
}  // namespace cuesmith
