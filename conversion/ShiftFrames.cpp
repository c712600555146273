#include "ShiftFrames.h"

#include "ByteSink.h"
#include "Exceptions.h"
#include "FileDescriptor.h"
#include "PosixFile.h"
#include "SafeOutputFile.h"
#include "ShiftRule.h"
#include "TagRewriter.h"

#include <fcntl.h>
#include <memory>

namespace cuesmith {

namespace {

constexpr std::size_t InputBlockSize = std::size_t{1} << 20;
constexpr int SameFileCode = 32;

class DescriptorSink final : public ByteSink {
public:
    explicit DescriptorSink(int descriptor) : descriptor_(descriptor) {}
    void Write(const char* data, std::size_t size) override { WriteAll(descriptor_, data, size); }

private:
    int descriptor_;
};

TagCounts Rewrite(int input, int output, const ShiftRule& rule)
{
    DescriptorSink sink(output);
    TagRewriter rewriter(rule, sink);
    const std::unique_ptr<char[]> block(new char[InputBlockSize]);
    while (!rewriter.Ended()) {
        const std::size_t size = ReadBlock(input, block.get(), InputBlockSize);
        if (size == 0) break;
        rewriter.Feed(block.get(), size);
    }
    rewriter.Finish();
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

void ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText)
{
    const ShiftRule rule(shiftText);
    ConvertFrames(FrameInput{inputPath}, FrameOutput{outputPath}, rule);
}

}  // namespace cuesmith
