#include "ShiftFrames.h"

#include "AlternateBlockRewrite.h"
#include "BlockReader.h"
#include "BlockWriter.h"
#include "Exceptions.h"
#include "FileDescriptor.h"
#include "PosixFile.h"
#include "SafeOutputFile.h"
#include "ShiftRule.h"
#include "TagRewriter.h"

#include <fcntl.h>
#include <span>

namespace cuesmith {

namespace {

constexpr std::size_t InputBlockSize = std::size_t{1} << 20;
constexpr int SameFileCode = 32;

// fromStart: whether the input is read from its first byte, which lets the rewrite split it.
TagCounts Rewrite(int input, int output, const ShiftRule& rule, bool fromStart)
{
    if (fromStart) {
        if (const auto counts = RewriteInAlternateBlocks(input, output, rule, InputBlockSize)) return *counts;
    }
    BlockReader reader(input, InputBlockSize);
    BlockWriter writer(output);
    TagRewriter rewriter(rule, writer);
    while (!rewriter.Ended()) {
        const std::span<const char> block = reader.Next();
        if (block.empty()) break;
        rewriter.Feed(block.data(), block.size());
    }
    rewriter.Finish();
    writer.Finish();
    return rewriter.Counts();
}

}  // namespace

TagCounts ConvertFrames(const FrameInput& input, const FrameOutput& output, const ShiftRule& rule)
{
    FileDescriptor ownedInput;
    if (input.Descriptor == -1) ownedInput = OpenFile(input.Path, O_RDONLY);
    const int inputDescriptor = input.Descriptor == -1 ? ownedInput.Get() : input.Descriptor;
    const struct stat inputStatus = FileStatus(inputDescriptor);

    if (output.Descriptor != -1) {
        // Appending the input to itself would never reach its end.
        const struct stat outputStatus = FileStatus(output.Descriptor);
        if (S_ISREG(outputStatus.st_mode) && IsSameFile(outputStatus, inputStatus)) throw EInOutError(SameFileCode);
        const TagCounts counts = Rewrite(inputDescriptor, output.Descriptor, rule, ownedInput.IsOpen());
        if (ownedInput.IsOpen()) ownedInput.Close();
        return counts;
    }

    SafeOutputFile file(output.Path, inputStatus);
    const TagCounts counts = Rewrite(inputDescriptor, file.Descriptor(), rule, ownedInput.IsOpen());
    if (ownedInput.IsOpen()) ownedInput.Close();
    file.Commit();
    return counts;
}

void ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText)
{
    const ShiftRule rule(shiftText);
    ConvertFrames(FrameInput{inputPath}, FrameOutput{outputPath}, rule);
}

}  // namespace cuesmith
