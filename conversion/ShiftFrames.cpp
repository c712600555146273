#include "ShiftFrames.h"

#include "AlternateBlockRewrite.h"
#include "BlockReader.h"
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
#include <span>

namespace cuesmith {

namespace {

constexpr std::size_t InputBlockSize = std::size_t{1} << 20;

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

}  // namespace

TagCounts ConvertFrames(const FrameInput& input, const FrameOutput& output, const ShiftRule& rule)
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
    const TagCounts counts = Rewrite(in.descriptor, output.Descriptor, rule, in.owned.IsOpen());
    in.Close();
    return counts;
}

PreparedOutput PrepareFrames(const FrameInput& input, const FrameOutput& output, const ShiftRule& rule)
{
    OpenedInput in(input);
    auto file = std::make_unique<SafeOutputFile>(output.Path, in.status, output.Existing);
    const TagCounts counts = Rewrite(in.descriptor, file->Descriptor(), rule, in.owned.IsOpen());
    in.Close();
    return {std::move(file), counts};
}

void ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText)
{
    try {
        const ShiftRule rule(shiftText);
        ConvertFrames(FrameInput{inputPath}, FrameOutput{outputPath}, rule);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
}

}  // namespace cuesmith
