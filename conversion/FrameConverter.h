#pragma once

#include "conversion/output/SafeOutputFile.h"
#include "conversion/rewrite/SubtitleLines.h"
#include "conversion/rewrite/TagRewriter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace cuesmith {

class ByteSink;
class RetimePlan;

// What a conversion found besides the bytes it wrote.
struct ConversionResult {
    TagCounts Counts;
    // The rate text of the input's frame-rate header line ("23.976"); empty when it has none.
    std::string HeaderRateText;
    // Of a dry run: the leading tags of the first and of the last subtitle line re-timed.
    std::optional<LineChange> FirstChange;
    std::optional<LineChange> LastChange;
};

// Where a conversion reads: the file at Path, or, when Descriptor is not -1, that open descriptor
// (standard input, for example), which is neither closed nor sought.
struct FrameInput {
    std::string Path;
    int Descriptor = -1;
};

// Where a conversion writes: the file at Path, which is replaced whole only once the entire input is
// converted (on any failure it is left exactly as it was; SafeOutputFile); or, when Descriptor is
// not -1, that open descriptor (standard output), written as the conversion goes.
struct FrameOutput {
    std::string Path;
    int Descriptor = -1;
    ExistingOutput Existing = ExistingOutput::Replace;
};

// An output converted into its temporary file, not yet in place.
struct PreparedOutput {
    std::unique_ptr<SafeOutputFile> File;
    ConversionResult Result;
};

// Converts files one after another with the same two blocks, so that a batch or a window that
// converts many files takes its memory once and not once per file.
class FrameConverter {
public:
    FrameConverter();

    // Copies the input to the output byte for byte up to the input's end or its first byte 26, with
    // the body of every tag ("{" up to the next "}") replaced by its frame number re-timed as the plan
    // says when it is an integer text. The input's first line is decided first: the two tags of a
    // frame-rate header line at the very start ("{1}{1}23.976") are kept as they are, its rate is
    // the one the plan's times may need, and a rate conversion gives that line its new rate.
    // With a null output nothing is created, replaced or written (a dry run), and the first and last
    // subtitle lines re-timed are kept in the result. Throws EInOutError on an I/O failure, naming
    // the file that failed (SharingViolation when the output is the input file itself), EOverflow or
    // EInvalidOp when a percentage takes a frame number out of range, EIntOverflow when an exact
    // mapping does, and the plan's failures (ENoFrameRate, ...). Once the output is in place the
    // conversion has succeeded: a failed sync of its folder is not reported.
    ConversionResult Retime(const FrameInput& input, const FrameOutput* output, const RetimePlan& plan);

    // Retime with a null output, once output.Path has passed the checks that a conversion to it
    // would make before it creates anything (CheckOutput); their failures are thrown as Retime's.
    ConversionResult DryRun(const FrameInput& input, const FrameOutput& output, const RetimePlan& plan);

    // Retime to output.Path up to the output's commit: the output path stays as it was until the
    // caller puts the file in place (SafeOutputFile::Commit, or OutputBatch for many).
    PreparedOutput Prepare(const FrameInput& input, const FrameOutput& output, const RetimePlan& plan);

    // Retime from the file at inputPath to the file at outputPath with the shift text read once;
    // with headerRateText, the shift is a rate conversion whose output rate a header line gets. A
    // failed allocation is EOutOfMemory.
    void ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText,
                     const std::optional<std::string>& headerRateText = std::nullopt);

    // Each page of the blocks costs a page fault once per process, which is what a single file's
    // conversion mostly waits for besides starting; each block read or written costs a system call.
    // 32 KiB against 64 KiB saves about 0.25 ms of a 7 ms run of cuesmith-shift on one file
    // (bench/workloads.sh) and costs about 5 % on a 1 GiB file (bench/run.sh); 16 KiB cost 15 % on
    // a 128 MiB file.
    static constexpr std::size_t BlockSize = std::size_t{32} << 10;

private:
    ConversionResult Rewrite(int input, ByteSink& sink, const RetimePlan& plan, bool recordChanges);
    // Rewrite into nothing, keeping the first and last lines re-timed.
    ConversionResult RewriteForDryRun(int input, const RetimePlan& plan);

    const std::unique_ptr<char[]> inputBlock_;
    const std::unique_ptr<char[]> outputBlock_;
};

}  // namespace cuesmith
