#pragma once

#include "conversion/numbers/IntegerTextScanner.h"
#include "conversion/retiming/FrameMapping.h"
#include "conversion/rewrite/ByteSink.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

namespace cuesmith {

// How many closed tags a conversion rewrote and how many it left as they were (not a number, the
// two tags of a frame-rate header line, or outside the range).
struct TagCounts {
    std::uint64_t Rewritten = 0;
    std::uint64_t Unchanged = 0;
};

// What a rewrite tells lines that nobody follows: nothing, and every numeric tag is re-timed.
struct IgnoredLines {
    void Text(const char*, const char*) {}
    void TagOpened() {}
    bool IsToBeRetimed(std::int32_t) { return true; }
    void BeforePiece(const char*, std::size_t) {}
    void Retimed(std::int64_t) {}
    void KeptBody(const char*, const char*) {}
    void TagKept() {}
    void Finish() {}
};

// Rewrites the frame tags of a byte stream given in blocks of any size, in constant memory: the bytes
// between tags are copied in runs, and a tag's body is decided while it streams past, so that no
// body, however long, is ever held. Does no I/O of its own: output is filled into the sink's blocks.
//
//   "{1000}{1050}Hello" with shift 25  -> "{1025}{1075}Hello"
//   "{y:i}" "{}" "{12{34}" "}"        -> unchanged
//   "{12"  (no "}" before the end)    -> unchanged
//   "a\x1A" "b"                       -> "a" (input ends at the first byte 26)
// Lines (SubtitleLines, or IgnoredLines when none are needed) are told what it copies and asked
// which numeric tags to re-time; the choice is made once, by the type, so that a rewrite that needs
// no lines pays nothing for them.
template <class Lines = IgnoredLines>
class TagRewriter {
public:
    TagRewriter(const FrameMapping& mapping, ByteSink& sink, Lines& lines);
    TagRewriter(const FrameMapping& mapping, ByteSink& sink)
        requires std::is_same_v<Lines, IgnoredLines>
        : TagRewriter(mapping, sink, ignored_)
    {
    }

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
    std::optional<std::int64_t> NewFrame(std::int32_t frame)
    {
        if (!lines_.IsToBeRetimed(frame)) return std::nullopt;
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

    static inline IgnoredLines ignored_;

    const FrameMapping mapping_;
    ByteSink& sink_;
    Lines& lines_;
    std::span<char> block_;
    std::size_t filled_ = 0;
    IntegerTextScanner scanner_;
    State state_ = State::Text;
    bool ended_ = false;
    TagCounts counts_;
};

}  // namespace cuesmith
