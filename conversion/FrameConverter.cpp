#include "conversion/FrameConverter.h"

#include "conversion/BlockWriter.h"
#include "conversion/output/FileDescriptor.h"
#include "conversion/output/PosixFile.h"
#include "conversion/output/SafeOutputFile.h"
#include "conversion/retiming/RetimePlan.h"
#include "conversion/retiming/ShiftRule.h"
#include "conversion/rewrite/DiscardingSink.h"
#include "conversion/rewrite/FrameRateHeader.h"
#include "conversion/rewrite/SubtitleLines.h"
#include "conversion/rewrite/TagRewriter.h"
#include "runtime/Exceptions.h"
#include "runtime/InOutErrors.h"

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

ConversionResult FrameConverter::Retime(const FrameInput& input, const FrameOutput* output, const RetimePlan& plan)
{
    if (output != nullptr && output->Descriptor == -1) {
        PreparedOutput prepared = Prepare(input, *output, plan);
        prepared.File->Commit();
        return std::move(prepared.Result);
    }
    OpenedInput in(input);
    ConversionResult result;
    if (output == nullptr) {
        result = RewriteForDryRun(in.descriptor, plan);
    } else {
        // Appending the input to itself would never reach its end.
        const struct stat outputStatus = FileStatus(output->Descriptor);
        if (S_ISREG(outputStatus.st_mode) && IsSameFile(outputStatus, in.status)) {
            throw EInOutError(InOutCode::SharingViolation, InOutFile::Output);
        }
        BlockWriter writer(output->Descriptor, {outputBlock_.get(), BlockSize});
        result = Rewrite(in.descriptor, writer, plan, false);
    }
    in.Close();
    return result;
}

ConversionResult FrameConverter::DryRun(const FrameInput& input, const FrameOutput& output, const RetimePlan& plan)
{
    OpenedInput in(input);
    CheckOutput(output.Path, in.status, output.Existing);
    ConversionResult result = RewriteForDryRun(in.descriptor, plan);
    in.Close();
    return result;
}

ConversionResult FrameConverter::RewriteForDryRun(int input, const RetimePlan& plan)
{
    DiscardingSink sink({outputBlock_.get(), BlockSize});
    return Rewrite(input, sink, plan, true);
}

PreparedOutput FrameConverter::Prepare(const FrameInput& input, const FrameOutput& output, const RetimePlan& plan)
{
    OpenedInput in(input);
    auto file = std::make_unique<SafeOutputFile>(output.Path, in.status, output.Existing);
    BlockWriter writer(file->Descriptor(), {outputBlock_.get(), BlockSize});
    ConversionResult result = Rewrite(in.descriptor, writer, plan, false);
    in.Close();
    return {std::move(file), std::move(result)};
}

void FrameConverter::ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText,
                                 const std::optional<std::string>& headerRateText)
{
    WithOutOfMemory([&] {
        RetimePlan plan{FrameMapping(ShiftRule(shiftText))};
        plan.HeaderRateText = headerRateText;
        const FrameOutput output{outputPath};
        Retime(FrameInput{inputPath}, &output, plan);
    });
}

}  // namespace cuesmith
