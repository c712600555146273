#include "ShiftFrames.h"

#include "BlockWriter.h"
#include "Exceptions.h"
#include "FileDescriptor.h"
#include "FrameRateHeader.h"
#include "PosixFile.h"
#include "RetimePlan.h"
#include "SafeOutputFile.h"
#include "ShiftRule.h"
#include "SubtitleLines.h"
#include "TagRewriter.h"

#include <fcntl.h>

namespace cuesmith {

namespace {

constexpr int SameFileCode = 32;

// The output of a dry run: filled and thrown away.
class DiscardingSink final : public ByteSink {
public:
    explicit DiscardingSink(std::span<char> block) : block_(block) {}
    std::span<char> Block() override { return block_; }
    void Take(std::size_t) override {}

private:
    const std::span<char> block_;
};

}  // namespace

FrameConverter::FrameConverter() : inputBlock_(new char[BlockSize]), outputBlock_(new char[BlockSize]) {}

ConversionResult FrameConverter::Rewrite(int input, ByteSink& sink, const RetimePlan& plan, bool recordChanges)
{
    // The first line is decided before anything is rewritten: its rate may be the one that the
    // plan's times need.
    FrameRateHeader header;
    std::size_t size = 0;
    std::size_t taken = 0;
    while (header.GetVerdict() == FrameRateHeader::Verdict::Undecided) {
        size = ReadBlock(input, inputBlock_.get(), BlockSize);
        if (size == 0) {
            header.Finish();
            taken = 0;
            break;
        }
        taken = header.Feed(inputBlock_.get(), size);
    }
    const bool found = header.GetVerdict() == FrameRateHeader::Verdict::Header;
    const FrameRate headerRate = header.Rate();
    const Retiming retiming = plan.Resolve(found ? &headerRate : nullptr);

    SubtitleLines lines(retiming.Range ? &*retiming.Range : nullptr, recordChanges);
    TagRewriter rewriter(retiming.Mapping, sink, retiming.Range || recordChanges ? &lines : nullptr);
    header.WriteKept([&rewriter](const char* data, std::size_t length) { rewriter.Keep(data, length); },
                     found && retiming.HeaderRateText ? &*retiming.HeaderRateText : nullptr);
    header.ReplayRest([&rewriter](const char* data, std::size_t length) { rewriter.Feed(data, length); });
    rewriter.Feed(inputBlock_.get() + taken, size - taken);
    while (!rewriter.Ended()) {
        size = ReadBlock(input, inputBlock_.get(), BlockSize);
        if (size == 0) break;
        rewriter.Feed(inputBlock_.get(), size);
    }
    rewriter.Finish();

    ConversionResult result{rewriter.Counts(), found ? header.RateText() : std::string(), lines.FirstChange(),
                            lines.LastChange()};
    if (found) result.Counts.Unchanged += 2;
    return result;
}

TagCounts FrameConverter::ConvertFrames(const FrameInput& input, const FrameOutput& output, const ShiftRule& rule)
{
    return Retime(input, &output, RetimePlan(rule)).Counts;
}

ConversionResult FrameConverter::Retime(const FrameInput& input, const FrameOutput* output, const RetimePlan& plan)
{
    FileDescriptor ownedInput;
    if (input.Descriptor == -1) ownedInput = OpenFile(input.Path, O_RDONLY);
    const int inputDescriptor = input.Descriptor == -1 ? ownedInput.Get() : input.Descriptor;
    const struct stat inputStatus = FileStatus(inputDescriptor);

    if (output == nullptr) {
        DiscardingSink sink({outputBlock_.get(), BlockSize});
        ConversionResult result = Rewrite(inputDescriptor, sink, plan, true);
        if (ownedInput.IsOpen()) ownedInput.Close();
        return result;
    }

    if (output->Descriptor != -1) {
        // Appending the input to itself would never reach its end.
        const struct stat outputStatus = FileStatus(output->Descriptor);
        if (S_ISREG(outputStatus.st_mode) && IsSameFile(outputStatus, inputStatus)) throw EInOutError(SameFileCode);
        BlockWriter writer(output->Descriptor, {outputBlock_.get(), BlockSize});
        ConversionResult result = Rewrite(inputDescriptor, writer, plan, false);
        if (ownedInput.IsOpen()) ownedInput.Close();
        return result;
    }

    SafeOutputFile file(output->Path, inputStatus);
    BlockWriter writer(file.Descriptor(), {outputBlock_.get(), BlockSize});
    ConversionResult result = Rewrite(inputDescriptor, writer, plan, false);
    if (ownedInput.IsOpen()) ownedInput.Close();
    file.Commit();
    return result;
}

void FrameConverter::ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText,
                                 const std::optional<std::string>& headerRateText)
{
    RetimePlan plan{FrameMapping(ShiftRule(shiftText))};
    plan.HeaderRateText = headerRateText;
    const FrameOutput output{outputPath};
    Retime(FrameInput{inputPath}, &output, plan);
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
