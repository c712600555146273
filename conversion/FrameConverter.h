#pragma once

#include "conversion/output/SafeOutputFile.h"
#include "conversion/retiming/FrameRate.h"
#include "conversion/rewrite/SubtitleCues.h"
#include "conversion/rewrite/SubtitleLines.h"
#include "conversion/rewrite/TagRewriter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace cuesmith {

class ByteSink;
class RetimePlan;

// A frame-rate header line's rate: as written ("23.976") and its value, and of a rate conversion
// the rate text written in its place.
struct HeaderLine {
    std::string RateText;
    FrameRate Rate;
    std::optional<std::string> NewRateText;
};

// What a conversion found besides the bytes it wrote.
struct ConversionResult {
    TagCounts Counts;
    TextFindings Findings;
    // Of a text ended by a byte 26: the lines after it that hold more than a line end, not copied.
    std::uint64_t LinesNotCopied = 0;
    // The input's frame-rate header line, when it has one.
    std::optional<HeaderLine> Header;
    // Of a dry run: the leading tags of the first and of the last subtitle line re-timed.
    std::optional<LineChange> FirstChange;
    std::optional<LineChange> LastChange;
};

// Where a conversion reads: the file at a path, or an open descriptor (standard input, for
// example), which is neither closed nor sought.
struct InputFile {
    std::string Path;
};
struct InputStream {
    int Descriptor;
};
using FrameInput = std::variant<InputFile, InputStream>;

// Where a conversion writes: the file at a path, which is replaced whole only once the entire input
// is converted (on any failure it is left exactly as it was; SafeOutputFile); an open descriptor
// (standard output), written as the conversion goes; or nothing, for a dry run, which refuses the
// output file it stands for as a conversion to it would refuse it (CheckOutput).
struct OutputFile {
    std::string Path;
    ExistingOutput Existing = ExistingOutput::Replace;
};
struct OutputStream {
    int Descriptor;
};
struct DryRunOutput {
    std::optional<OutputFile> StandsFor;
};
using FrameOutput = std::variant<OutputFile, OutputStream, DryRunOutput>;

// An output converted into its temporary file, not yet in place.
struct PreparedOutput {
    std::unique_ptr<SafeOutputFile> File;
    ConversionResult Result;
};

// The cues of a subtitle file and its frame-rate header line.
struct CueList {
    std::vector<Cue> Cues;
    std::optional<HeaderLine> Header;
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
    // the one the plan's times may need, and a rate conversion gives that line its new rate. A dry
    // run keeps the first and last subtitle lines re-timed in the result.
    // Throws the failure classes of runtime/Exceptions.h and ENoFrameRate; an EInOutError names the
    // file that failed (SharingViolation when the output is the input file itself). Once the output
    // is in place the conversion has succeeded: a failed sync of its folder is not reported.
    ConversionResult Retime(const FrameInput& input, const FrameOutput& output, const RetimePlan& plan);

    // Retime to an output file up to its commit: the output path stays as it was until the caller
    // puts the file in place (SafeOutputFile::Commit, or OutputBatch for many).
    PreparedOutput Prepare(const FrameInput& input, const OutputFile& output, const RetimePlan& plan);

    // The cues of the input's subtitle lines (SubtitleCues), read as a conversion reads them: 8-bit
    // or UTF-16, with its header line, up to its end or its first byte 26. Throws as Retime.
    CueList ReadCues(const FrameInput& input);

    // Retime from the file at inputPath to the file at outputPath with the shift text read once;
    // with headerRateText, the shift is a rate conversion whose output rate a header line gets. A
    // failed allocation is EOutOfMemory.
    void ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText,
                     const std::optional<std::string>& headerRateText = std::nullopt);

    // A block's pages fault in once per process and each block read or written is a system call:
    // the size balances the two (README, Performance).
    static constexpr std::size_t BlockSize = std::size_t{32} << 10;

private:
    // With cues, the lines are followed for them.
    ConversionResult Rewrite(int input, ByteSink& sink, const RetimePlan& plan, bool dryRun, SubtitleCues* cues = nullptr);

    const std::unique_ptr<char[]> inputBlock_;
    const std::unique_ptr<char[]> outputBlock_;
};

}  // namespace cuesmith
