#include "ShiftFrames.h"

#include "BlockWriter.h"
#include "Exceptions.h"
#include "FileDescriptor.h"
#include "PosixFile.h"
#include "SafeOutputFile.h"
#include "ShiftRule.h"
#include "TagRewriter.h"

#include <fcntl.h>

namespace cuesmith {

namespace {

constexpr int SameFileCode = 32;

}  // namespace

FrameConverter::FrameConverter() : inputBlock_(new char[BlockSize]), outputBlock_(new char[BlockSize]) {}

TagCounts FrameConverter::Rewrite(int input, int output, const ShiftRule& rule)
{
    BlockWriter writer(output, {outputBlock_.get(), BlockSize});
    TagRewriter rewriter(rule, writer);
    while (!rewriter.Ended()) {
        const std::size_t size = ReadBlock(input, inputBlock_.get(), BlockSize);
        if (size == 0) break;
        rewriter.Feed(inputBlock_.get(), size);
    }
    rewriter.Finish();
    return rewriter.Counts();
}

TagCounts FrameConverter::ConvertFrames(const FrameInput& input, const FrameOutput& output, const ShiftRule& rule)
{
    FileDescriptor ownedInput;
    if (input.Descriptor == -1) ownedInput = OpenFile(input.Path, O_RDONLY);
    const int inputDescriptor = input.Descriptor == -1 ? ownedInput.Get() : input.Descriptor;
    const struct stat inputStatus = FileStatus(inputDescriptor);

    if (output.Descriptor != -1) {
        // Appending the input to itself would never reach its end.
        const struct stat outputStatus = FileStatus(output.Descriptor);
        if (S_ISREG(outputStatus.st_mode) && IsSameFile(outputStatus, inputStatus)) throw EInOutError(SameFileCode);
        const TagCounts counts = Rewrite(inputDescriptor, output.Descriptor, rule);
        if (ownedInput.IsOpen()) ownedInput.Close();
        return counts;
    }

    SafeOutputFile file(output.Path, inputStatus);
    const TagCounts counts = Rewrite(inputDescriptor, file.Descriptor(), rule);
    if (ownedInput.IsOpen()) ownedInput.Close();
    file.Commit();
    return counts;
}

void FrameConverter::ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText)
{
    const ShiftRule rule(shiftText);
    ConvertFrames(FrameInput{inputPath}, FrameOutput{outputPath}, rule);
}

TagCounts ConvertFrames(const FrameInput& input, const FrameOutput& output, const ShiftRule& rule)
{
    return FrameConverter().ConvertFrames(input, output, rule);
}

void ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText)
{
    FrameConverter().ShiftFrames(inputPath, outputPath, shiftText);
}

}  // namespace cuesmith
