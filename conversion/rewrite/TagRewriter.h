#pragma once

#include "conversion/numbers/IntegerTextScanner.h"
#include "conversion/retiming/FrameMapping.h"
#include "conversion/rewrite/ByteSink.h"
#include "conversion/rewrite/LineCounter.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace cuesmith {

// What a rewrite did to the tags it closed.
struct TagCounts {
    // Numeric tags written anew, and of those the ones whose text changed: "{007}" -> "{7}" did,
    // "{-164}" -> "{-164}" did not (counted where the lines are followed: Lines::FollowsChanges).
    std::uint64_t Rewritten = 0;
    std::uint64_t Changed = 0;
    // Tags left as they were: not a number, the two tags of a frame-rate header line, outside the range.
    std::uint64_t Unchanged = 0;
    // Tags whose body is a frame number, re-timed or not.
    std::uint64_t FrameNumbers = 0;
    // Frame numbers whose offset sum wrapped around at 32 bits.
    std::uint64_t Wrapped = 0;
    // Bodies that are integer texts beyond the 32-bit range, left as they were.
    std::uint64_t BeyondRange = 0;
};

// What a rewrite found in the text around its tags; lines are counted from 1.
struct TextFindings {
    // Subtitle lines (a line that begins with a numeric tag) whose start frame was moved from 0 or
    // later to before 0, and the line of the first of them.
    std::uint64_t StartsBeforeZero = 0;
    std::uint64_t FirstStartBeforeZeroLine = 0;
    // The line of the byte 26 that ended the text; 0 when none did.
    std::uint64_t EndOfInputLine = 0;
};

// What a rewrite tells lines that nobody follows: nothing, and every numeric tag is re-timed.
struct IgnoredLines {
    // Whether the rewrite is to tell which re-timed tags changed their text.
    static constexpr bool FollowsChanges = false;
    void Text(const char*, const char*) {}
    void TagOpened() {}
    bool IsToBeRetimed(std::int32_t) { return true; }
    void BeforePiece(const char*, std::size_t) {}
    void Retimed(std::int64_t, bool) {}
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
// Lines (SubtitleLines for a range or a dry run, SubtitleCues for the cues, IgnoredLines when none
// are needed) are told what it copies and asked which numeric tags to re-time; the choice is made
// once, by the type, so that a rewrite that needs no lines pays nothing for them.
template <class Lines = IgnoredLines>
class TagRewriter {
public:
    TagRewriter(const FrameMapping& mapping, ByteSink& sink, Lines& lines);
    // A member template, so that an explicit instantiation for other lines leaves it out (clang 14
    // would instantiate a constrained constructor's body all the same).
    template <class Ignored = Lines>
        requires std::is_same_v<Ignored, IgnoredLines>
    TagRewriter(const FrameMapping& mapping, ByteSink& sink)
        : TagRewriter(mapping, sink, ignored_)
    {
    }

    // Rewrites the next input block. Floating-point failures of a percentage (EOverflow, EInvalidOp),
    // an exact mapping's EIntOverflow and the sink's failures reach the caller.
    void Feed(const char* data, std::size_t size);

    // Writes bytes that are not to be rewritten, such as a header line, as they are.
    void Keep(const char* data, std::size_t size);

    // True once a byte 26 was fed: the input has ended there, and later bytes are ignored.
    bool Ended() const { return ended_; }

    // Writes what is still held, an unfinished tag unchanged, and hands all output to the sink.
    void Finish();

    TagCounts Counts() const { return counts_; }
    TextFindings Findings() const { return findings_; }

private:
    enum class State { Text, Body, NotANumber };

    const char* CopyText(const char* begin, const char* end);
    const char* RewritePlainTag(const char* body, const char* end);
    const char* ScanBody(const char* begin, const char* end);
    const char* CopyNotANumber(const char* begin, const char* end);
    void CloseTag(const char* close);
    std::optional<std::int64_t> NewFrame(std::int32_t frame)
    {
        if (!lines_.IsToBeRetimed(frame)) return std::nullopt;
        return mapping_.Apply(frame);
    }
    // Writes the tag's new number and returns its digits as written.
    std::string_view WriteShiftedTag(std::int64_t shifted);
    void Retimed(std::int32_t frame, std::int64_t shifted, bool changed);
    // Whether the tag that opens at open begins a line (and so, when numeric, a subtitle line).
    bool BeginsLine(const char* open) const;
    void StartMovedBeforeZero(const char* close);
    void Passed(const char* begin, const char* end);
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
    const ShiftRule::Frames withoutWrap_;
    ByteSink& sink_;
    Lines& lines_;
    std::span<char> block_;
    std::size_t filled_ = 0;
    IntegerTextScanner scanner_;
    State state_ = State::Text;
    bool ended_ = false;
    // Of the tag in the scanner: whether it began a line, and whether it was refused for a digit
    // beyond the 32-bit range with nothing but digits after it so far.
    bool tagBeganLine_ = false;
    bool beyondRange_ = false;
    TagCounts counts_;
    TextFindings findings_;
    LineCounter lineCounter_;
    // Where the block being fed begins, and the last byte before it (a LF before the text's start).
    const char* fed_ = nullptr;
    char lastByte_ = '\n';
};

}  // namespace cuesmith
