/*
 * Runs subtitle conversions. Retime, Prepare and ReadCues open the input, choose a sink (a writer
 * to a safe output file or to a descriptor, or a discarding sink), and each calls Rewrite. Rewrite
 * reads through TextReader, settles the frame-rate header line first, resolves the plan against
 * that line's rate, then streams the rest through a TagRewriter into the sink, which a Utf16Sink
 * wraps for UTF-16 input. Every call reuses the converter's two blocks.
 */
#include "conversion/FrameConverter.h"

#include "conversion/BlockWriter.h"
#include "conversion/TextReader.h"
#include "conversion/posix/FileDescriptor.h"
#include "conversion/posix/PosixFile.h"
#include "conversion/output/SafeOutputFile.h"
#include "conversion/retiming/RetimePlan.h"
#include "conversion/retiming/ShiftRule.h"
#include "conversion/rewrite/DiscardingSink.h"
#include "conversion/rewrite/FrameRateHeader.h"
#include "conversion/rewrite/SubtitleLines.h"
#include "conversion/rewrite/TagRewriter.h"
#include "conversion/rewrite/TextMarks.h"
#include "conversion/rewrite/Utf16Text.h"
#include "runtime/Exceptions.h"
#include "runtime/InOutErrors.h"

#include <cstring>
#include <fcntl.h>
#include <new>

namespace cuesmith {

namespace {

// The input of a conversion, opened when it is a path.
struct OpenedInput {
    explicit OpenedInput(const FrameInput& input)
    {
        // Failures of the open and of the status call are reported as the input's.
        NamingFile(InOutFile::Input, [&] {
            if (const auto* file = std::get_if<InputFile>(&input)) {
                owned = OpenFile(file->Path, O_RDONLY);
                descriptor = owned.Get();
            } else {
                // A stream's descriptor is only borrowed: owned stays closed, so Close leaves it
                // open.
                descriptor = std::get<InputStream>(input).Descriptor;
            }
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

// Counts the lines of a text that hold more than line ends and bytes 26: DOS and CP/M editors pad
// a file's end with bytes 26, which cut nothing.
class LinesWithText {
public:
    // A byte 26 is skipped entirely and neither ends nor starts text; a line end counts a line
    // only after text, so "a\r\n\nb" counts 1 line here and 2 after Finish.
    void Feed(std::span<const char> text)
    {
        for (const char byte : text) {
            if (byte == EndOfInput) continue;
            const bool lineEnd = byte == '\n' || byte == '\r';
            if (lineEnd && inText_) ++lines_;
            inText_ = !lineEnd;
        }
    }

    // A last line with no line end after it still counts.
    std::uint64_t Finish() const { return lines_ + (inText_ ? 1 : 0); }

private:
    std::uint64_t lines_ = 0;
    bool inText_ = false;
};

}  // namespace

FrameConverter::FrameConverter() : inputBlock_(new char[BlockSize]), outputBlock_(new char[BlockSize]) {}

ConversionResult FrameConverter::Rewrite(int input, ByteSink& sink, const RetimePlan& plan, bool dryRun, SubtitleCues* cues)
{
    TextReader reader(input, {inputBlock_.get(), BlockSize});
    std::optional<Utf16Sink> wideSink;
    if (reader.Utf16() != nullptr) wideSink.emplace(sink, *reader.Utf16(), reader.Mark());
    ByteSink& textSink = wideSink ? static_cast<ByteSink&>(*wideSink) : sink;

    // The first line is decided before anything is rewritten: its rate may be the one that the
    // plan's times need.
    FrameRateHeader header;
    std::span<const char> text;
    std::size_t taken = 0;
    // Blocks go to the header until it decides; taken is how much of the last block it used. If
    // the input ends first, Finish settles the verdict and nothing of an empty block is taken.
    while (header.GetVerdict() == FrameRateHeader::Verdict::Undecided) {
        text = reader.Next();
        if (text.empty()) {
            header.Finish();
            taken = 0;
            break;
        }
        taken = header.Feed(text.data(), text.size());
    }
    ConversionResult result;
    if (header.GetVerdict() == FrameRateHeader::Verdict::Header) result.Header = HeaderLine{header.RateText(), header.Rate(), {}};
    // The plan is resolved with the header's rate, or with none when there is no header line.
    const Retiming retiming = plan.Resolve(result.Header ? &result.Header->Rate : nullptr);
    if (result.Header && retiming.HeaderRateText) result.Header->NewRateText = header.WrittenRateText(*retiming.HeaderRateText);

    const auto rewrite = [&](auto& lines) {
        TagRewriter rewriter(retiming.Mapping, textSink, lines);
        // The header's kept bytes are written unchanged, with the new rate text only when there is
        // a header and the plan gives one.
        header.WriteKept([&rewriter](const char* data, std::size_t length) { rewriter.Keep(data, length); },
                         result.Header && retiming.HeaderRateText ? &*retiming.HeaderRateText : nullptr);
        // The bytes the header held back but did not keep go through the rewriter, then the rest
        // of the current block past taken.
        header.ReplayRest([&rewriter](const char* data, std::size_t length) { rewriter.Feed(data, length); });
        rewriter.Feed(text.data() + taken, text.size() - taken);
        // Stops at the input's end or when the rewriter meets a byte 26.
        while (!rewriter.Ended()) {
            text = reader.Next();
            if (text.empty()) break;
            rewriter.Feed(text.data(), text.size());
        }
        rewriter.Finish();
        result.Counts = rewriter.Counts();
        result.Findings = rewriter.Findings();
        if (rewriter.Ended()) {
            // What a byte 26 cut off is read to be counted, not copied.
            LinesWithText after;
            // Counting starts just past the first byte 26 of the last block read; every later
            // block is read only to be counted.
            const auto* end = static_cast<const char*>(std::memchr(text.data(), EndOfInput, text.size()));
            after.Feed(text.subspan(static_cast<std::size_t>(end + 1 - text.data())));
            for (text = reader.Next(); !text.empty(); text = reader.Next()) after.Feed(text);
            result.LinesNotCopied = after.Finish();
        }
        // A trailing odd byte of UTF-16 input reaches the sink only when the text ran to its end,
        // not when a byte 26 cut it.
        if (wideSink) wideSink->Finish(rewriter.Ended() ? std::nullopt : reader.Utf16()->LoneByte());
    };
    // Lines are followed only for a range, which re-times some of them, for a dry run's report, and
    // for the cues.
    if (cues != nullptr) {
        rewrite(*cues);
    } else if (retiming.Range || dryRun) {
        // The range pointer is null when the plan has no range.
        SubtitleLines lines(retiming.Range ? &*retiming.Range : nullptr, dryRun);
        rewrite(lines);
        result.FirstChange = lines.FirstChange();
        result.LastChange = lines.LastChange();
    } else {
        IgnoredLines lines;
        rewrite(lines);
    }
    // The header line's two tags were kept rather than rewritten, so they are counted here as
    // unchanged.
    if (result.Header) result.Counts.Unchanged += 2;
    return result;
}

ConversionResult FrameConverter::Retime(const FrameInput& input, const FrameOutput& output, const RetimePlan& plan)
{
    if (const auto* file = std::get_if<OutputFile>(&output)) {
        // The temporary file replaces the output only at Commit; a throw before that leaves the
        // output path as it was.
        PreparedOutput prepared = Prepare(input, *file, plan);
        prepared.File->Commit();
        return std::move(prepared.Result);
    }
    OpenedInput in(input);
    ConversionResult result;
    if (const auto* dryRun = std::get_if<DryRunOutput>(&output)) {
        // The output a dry run stands for is refused before any rewrite, as a real conversion
        // would refuse it.
        if (dryRun->StandsFor) CheckOutput(dryRun->StandsFor->Path, in.status, dryRun->StandsFor->Existing);
        DiscardingSink sink({outputBlock_.get(), BlockSize});
        result = Rewrite(in.descriptor, sink, plan, true);
    } else {
        const int descriptor = std::get<OutputStream>(output).Descriptor;
        // Appending the input to itself would never reach its end.
        const struct stat outputStatus = FileStatus(descriptor);
        // Pipes and terminals are never compared, so only a regular output that is the input file
        // itself is refused.
        if (S_ISREG(outputStatus.st_mode) && IsSameFile(outputStatus, in.status)) {
            throw EInOutError(InOutCode::SharingViolation, InOutFile::Output);
        }
        BlockWriter writer(descriptor, {outputBlock_.get(), BlockSize});
        result = Rewrite(in.descriptor, writer, plan, false);
    }
    // Reached only after a successful rewrite, so a failed close is reported as the input's.
    in.Close();
    return result;
}

CueList FrameConverter::ReadCues(const FrameInput& input)
{
    OpenedInput in(input);
    SubtitleCues cues;
    DiscardingSink sink({outputBlock_.get(), BlockSize});
    // A zero offset leaves every frame as it is; the output is thrown away and only the cues are
    // kept.
    const ConversionResult result = Rewrite(in.descriptor, sink, RetimePlan(FrameMapping::Offset(0)), false, &cues);
    in.Close();
    return {cues.Cues(), result.Header};
}

PreparedOutput FrameConverter::Prepare(const FrameInput& input, const OutputFile& output, const RetimePlan& plan)
{
    OpenedInput in(input);
    // The output is checked against the input's status, and its temporary file is created, before
    // any byte of the input is read.
    auto file = std::make_unique<SafeOutputFile>(output.Path, in.status, output.Existing);
    BlockWriter writer(file->Descriptor(), {outputBlock_.get(), BlockSize});
    ConversionResult result = Rewrite(in.descriptor, writer, plan, false);
    in.Close();
    return {std::move(file), std::move(result)};
}

void FrameConverter::ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText,
                                 const std::optional<std::string>& headerRateText)
{
    try {
        // The shift text is parsed once, into the rule that every tag uses.
        RetimePlan plan{FrameMapping(ShiftRule(shiftText))};
        plan.HeaderRateText = headerRateText;
        Retime(InputFile{inputPath}, OutputFile{outputPath}, plan);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();  // a message the user can read
    }
}

}  // namespace cuesmith
