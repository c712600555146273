#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace cuesmith {

class ShiftRule;

// How many closed tags a conversion rewrote and how many it left as they were (not a number).
struct TagCounts {
    std::uint64_t Rewritten = 0;
    std::uint64_t Unchanged = 0;
};

// Where a conversion reads: the file at Path, or, when Descriptor is not -1, that open descriptor
// (standard input, for example), which is neither closed nor sought.
struct FrameInput {
    std::string Path;
    int Descriptor = -1;
};

// Where a conversion writes: the file at Path, which is replaced whole only once the entire input is
// converted (on any failure it is left exactly as it was); or, when Descriptor is not -1, that open
// descriptor (standard output), written as the conversion goes.
struct FrameOutput {
    std::string Path;
    int Descriptor = -1;
};

// Converts files one after another with the same two blocks, so that a batch or a window that
// converts many files takes its memory once and not once per file.
class FrameConverter {
public:
    FrameConverter();

    // Copies the input to the output byte for byte up to the input's end or its first byte 26, with
    // the body of every tag ("{" up to the next "}") replaced by the shifted frame number when it is
    // an integer text. Throws EInOutError on an I/O failure (code 32 when the output is the input
    // file itself), EOverflow or EInvalidOp when a percentage takes a frame number out of range.
    TagCounts ConvertFrames(const FrameInput& input, const FrameOutput& output, const ShiftRule& rule);

    // ConvertFrames from the file at inputPath to the file at outputPath with the shift text read once.
    void ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText);

    // As large as a whole subtitle file, and small enough to come from the heap rather than from a
    // mapping of its own.
    static constexpr std::size_t BlockSize = std::size_t{64} << 10;

private:
    TagCounts Rewrite(int input, int output, const ShiftRule& rule);

    const std::unique_ptr<char[]> inputBlock_;
    const std::unique_ptr<char[]> outputBlock_;
};

// FrameConverter::ConvertFrames with blocks of its own.
TagCounts ConvertFrames(const FrameInput& input, const FrameOutput& output, const ShiftRule& rule);

// FrameConverter::ShiftFrames with blocks of its own.
void ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText);

}  // namespace cuesmith
