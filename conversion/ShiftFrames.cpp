#include "ShiftFrames.h"

#include "BlockWriter.h"
#include "Exceptions.h"
#include "FileDescriptor.h"
#include "InOutErrors.h"
#include "PosixFile.h"
#include "SafeOutputFile.h"
#include "ShiftRule.h"
#include "TagRewriter.h"

#include <fcntl.h>
#include <new>

namespace cuesmith {

namespace {

// The input of a conversion, opened when it is a path.
struct OpenedInput {
    explicit OpenedInput(const FrameInput& input)
    {
        NamingFile(InOutFile::Input, [&] {
            if (input.Descriptor == -1) owned = OpenFile(input.Path, O_RDONLY);
            descriptor = input.Descriptor == -1 ? owned.Get() : input.Descriptor;
            status = FileStatus(descriptor);
        });
    }

    void Close()
    {
        if (owned.IsOpen()) NamingFile(InOutFile::Input, [&] { owned.Close(); });
    }

    FileDescriptor owned;
    int descriptor = -1;
    struct stat status {};
};

// Runs step; a failed allocation in it is EOutOfMemory, whose message the user can read.
template <typename Step>
void WithOutOfMemory(Step step)
{
    try {
        step();
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
}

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
    if (output.Descriptor == -1) {
        const PreparedOutput prepared = PrepareFrames(input, output, rule);
        prepared.File->Commit();
        return prepared.Counts;
    }
    OpenedInput in(input);
    // Appending the input to itself would never reach its end.
    const struct stat outputStatus = FileStatus(output.Descriptor);
    if (S_ISREG(outputStatus.st_mode) && IsSameFile(outputStatus, in.status)) {
        throw EInOutError(InOutCode::SharingViolation, InOutFile::Output);
    }
    const TagCounts counts = Rewrite(in.descriptor, output.Descriptor, rule);
    in.Close();
    return counts;
}

PreparedOutput FrameConverter::PrepareFrames(const FrameInput& input, const FrameOutput& output, const ShiftRule& rule)
{
    OpenedInput in(input);
    auto file = std::make_unique<SafeOutputFile>(output.Path, in.status, output.Existing);
    const TagCounts counts = Rewrite(in.descriptor, file->Descriptor(), rule);
    in.Close();
    return {std::move(file), counts};
}

void FrameConverter::ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText)
{
    WithOutOfMemory([&] {
        const ShiftRule rule(shiftText);
        ConvertFrames(FrameInput{inputPath}, FrameOutput{outputPath}, rule);
    });
}

TagCounts ConvertFrames(const FrameInput& input, const FrameOutput& output, const ShiftRule& rule)
{
    return FrameConverter().ConvertFrames(input, output, rule);
}

void ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText)
{
    WithOutOfMemory([&] { FrameConverter().ShiftFrames(inputPath, outputPath, shiftText); });
}

}  // namespace cuesmith
