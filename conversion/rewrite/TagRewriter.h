#pragma once

#include "conversion/numbers/IntegerTextScanner.h"
#include "conversion/retiming/FrameMapping.h"
#include "conversion/rewrite/ByteSink.h"
#include "conversion/rewrite/SubtitleLines.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace cuesmith {

// How many closed tags a conversion rewrote and how many it left as they were (not a number, the
// two tags of a frame-rate header line, or outside the range).
struct TagCounts {
    std::uint64_t Rewritten = 0;
    std::uint64_t Unchanged = 0;
};

// Rewrites the frame tags of a byte stream given in blocks of any size, in constant memory: the bytes
// between tags are copied in runs, and a tag's body is decided while it streams past, so that no
// body, however long, is ever held. Does no I/O of its own: output is filled into the sink's blocks.
//
//   "{1000}{1050}Hello" with shift 25  -> "{1025}{1075}Hello"
//   "{y:i}" "{}" "{12{34}" "}"        -> unchanged
//   "{12"  (no "}" before the end)    -> unchanged
//   "a\x1A" "b"                       -> "a" (input ends at the first byte 26)
// With SubtitleLines, it also tells them what it copies and asks them which numeric tags to re-time.
class TagRewriter {
public:
    TagRewriter(const FrameMapping& mapping, ByteSink& sink, SubtitleLines* lines = nullptr);

    // Rewrites the next input block. Floating-point failures of a percentage (EOverflow, EInvalidOp),
    // an exact mapping's EIntOverflow and the sink's failures reach the caller.
    void Feed(const char* data, std::size_t size);

    // Writes bytes that are not to be rewritten, such as a header line, as they are.
    void Keep(const char* data, std::size_t size) { Write(data, size); }

    // True once a byte 26 was fed: the input has ended there, and later bytes are ignored.
    bool Ended() const { return ended_; }

    // Writes what is still held, an unfinished tag unchanged, and hands all output to the sink.
    void Finish();

    TagCounts Counts() const { return counts_; }

private:
    enum class State { Text, Body, NotANumber };

    const char* CopyText(const char* begin, const char* end);
    const char* RewritePlainTag(const char* body, const char* end);
    const char* ScanBody(const char* begin, const char* end);
    const char* CopyNotANumber(const char* begin, const char* end);
    void CloseTag();
    std::optional<std::int64_t> Retimed(std::int32_t frame)
    {
        if (lines_ != nullptr && !lines_->Retimes(frame)) return std::nullopt;
        return mapping_.Apply(frame);
    }
    void WriteShiftedTag(std::int64_t shifted);
    void WriteOpenedTag();
    // Most runs fit in the block: only the rest goes through WriteAcross.
    void Write(const char* data, std::size_t size)
    {
        if (size <= block_.size() - filled_) {
            std::memcpy(block_.data() + filled_, data, size);
            filled_ += size;
            return;
        }
        WriteAcross(data, size);
    }
    void WriteAcross(const char* data, std::size_t size);
    void Flush();

    const FrameMapping mapping_;
    ByteSink& sink_;
    SubtitleLines* const lines_;
    std::span<char> block_;
    std::size_t filled_ = 0;
    IntegerTextScanner scanner_;
    State state_ = State::Text;
    bool ended_ = false;
    TagCounts counts_;
};

}  // namespace cuesmith
