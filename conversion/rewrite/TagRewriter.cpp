#include "conversion/rewrite/TagRewriter.h"

#include "conversion/rewrite/SubtitleCues.h"
#include "conversion/rewrite/SubtitleLines.h"
#include "conversion/rewrite/TextMarks.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

namespace cuesmith {

namespace {

// The eight bytes at data as one word, the first in the lowest byte, on any byte order.
std::uint64_t LittleEndianWord(const char* data)
{
    std::uint64_t word;
    std::memcpy(&word, data, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t reversed = 0;
        for (int i = 0; i < 8; ++i) reversed = reversed << 8 | ((word >> (8 * i)) & 0xFF);
        word = reversed;
    }
    return word;
}

// Whether the first size bytes, at most seven, at a and b are the same; both have eight to read.
bool SameShortText(const char* a, const char* b, std::size_t size)
{
    const std::uint64_t mask = (std::uint64_t{1} << (8 * size)) - 1;
    return ((LittleEndianWord(a) ^ LittleEndianWord(b)) & mask) == 0;
}

}  // namespace

template <class Lines>
TagRewriter<Lines>::TagRewriter(const FrameMapping& mapping, ByteSink& sink, Lines& lines)
    : mapping_(mapping), withoutWrap_(mapping.FramesWithoutWrap()), sink_(sink), lines_(lines), block_(sink.Block())
{
}

template <class Lines>
void TagRewriter<Lines>::Keep(const char* data, std::size_t size)
{
    Write(data, size);
    Passed(data, data + size);
}

template <class Lines>
void TagRewriter<Lines>::Passed(const char* begin, const char* end)
{
    lineCounter_.Passed(begin, end);
    if (begin != end) lastByte_ = end[-1];
}

template <class Lines>
bool TagRewriter<Lines>::BeginsLine(const char* open) const
{
    const char before = open == fed_ ? lastByte_ : open[-1];
    return before == '\n' || before == '\r';
}

template <class Lines>
void TagRewriter<Lines>::Feed(const char* data, std::size_t size)
{
    if (ended_ || size == 0) return;
    fed_ = data;
    const char* end = data + size;
    if (const void* stop = std::memchr(data, EndOfInput, size)) {
        end = static_cast<const char*>(stop);
        ended_ = true;
        findings_.EndOfInputLine = lineCounter_.LineAt(data, end);
    }
    const char* next = data;
    while (next != end) {
        switch (state_) {
        case State::Text:
            next = CopyText(next, end);
            break;
        case State::Body:
            next = ScanBody(next, end);
            break;
        case State::NotANumber:
            next = CopyNotANumber(next, end);
            break;
        }
    }
    Passed(data, end);
}

template <class Lines>
const char* TagRewriter<Lines>::CopyText(const char* begin, const char* end)
{
    // Text and plain tags alternate here until the block ends or a tag needs the scanner.
    for (const char* next = begin; next != end;) {
        // Tags often follow each other directly ("{1000}{1050}"): then there is nothing to search.
        const auto* open = *next == '{' ? next : static_cast<const char*>(std::memchr(next, '{', static_cast<std::size_t>(end - next)));
        if (open == nullptr) {
            Write(next, static_cast<std::size_t>(end - next));
            lines_.Text(next, end);
            return end;
        }
        Write(next, static_cast<std::size_t>(open - next));
        lines_.Text(next, open);
        lines_.TagOpened();
        next = RewritePlainTag(open + 1, end);
        if (next == nullptr) {
            // The "{" itself is written once the body is decided.
            tagBeganLine_ = BeginsLine(open);
            scanner_.Reset();
            state_ = State::Body;
            return open + 1;
        }
    }
    return end;
}

template <class Lines>
const char* TagRewriter<Lines>::RewritePlainTag(const char* body, const char* end)
{
    // Nearly every tag is a few digits and a "}" within the block: reading its first eight bytes as
    // one word spares the scanner's byte-at-a-time walk, and a digit loop's mispredicted exit (README,
    // Performance). Up to seven digits fit in the word with their "}"; the rest goes to the scanner.
    if (end - body < 8) return nullptr;
    // Digits become their values 0-9; any other byte has its high half set, or is 10-15 and has
    // it set after adding 6. A carry out of a byte only reaches bytes after a non-digit.
    const std::uint64_t values = LittleEndianWord(body) ^ 0x3030303030303030;
    const std::uint64_t nonDigits = (values | (values + 0x0606060606060606)) & 0xF0F0F0F0F0F0F0F0;
    if (nonDigits == 0) return nullptr;
    const int digits = std::countr_zero(nonDigits) / 8;
    if (digits == 0 || body[digits] != '}') return nullptr;
    // The digits moved to the top, leading zeros below them, then summed in pairs, fours, eights.
    std::uint64_t value = values << (64 - 8 * digits);
    value = value * 10 + (value >> 8);
    value = ((value & 0x000000FF000000FF) * (100 + (std::uint64_t{1000000} << 32)) +
             ((value >> 16) & 0x000000FF000000FF) * (1 + (std::uint64_t{10000} << 32))) >> 32;
    const auto frame = static_cast<std::int32_t>(value);
    const char* const close = body + digits;
    const char* const tag = body - 1;
    const auto size = static_cast<std::size_t>(close + 1 - tag);
    ++counts_.FrameNumbers;
    if (const auto shifted = NewFrame(frame)) {
        lines_.BeforePiece(tag, size);
        const std::string_view written = WriteShiftedTag(*shifted);
        bool changed = true;
        if constexpr (Lines::FollowsChanges) {
            // The block has room for the longest tag, so eight bytes of the new digits can be read too.
            const auto length = static_cast<std::size_t>(digits);
            changed = written.size() != length || !SameShortText(written.data(), body, length);
        }
        Retimed(frame, *shifted, changed);
        // A frame that was before 0 already is the file's own: only a move there is told.
        if (*shifted < 0 && BeginsLine(tag)) StartMovedBeforeZero(close);
    } else {
        Write(tag, size);
        ++counts_.Unchanged;
        lines_.TagKept();
    }
    return close + 1;
}

template <class Lines>
const char* TagRewriter<Lines>::ScanBody(const char* begin, const char* end)
{
    for (const char* next = begin; next != end; ++next) {
        if (*next == '}') {
            CloseTag(next);
            state_ = State::Text;
            return next + 1;
        }
        if (!scanner_.Feed(*next)) {
            // The body can no longer be a number: give back what was taken and copy on to the "}".
            beyondRange_ = scanner_.RefusedAsOutOfRange(*next);
            WriteOpenedTag();
            state_ = State::NotANumber;
            return next;
        }
    }
    return end;
}

template <class Lines>
const char* TagRewriter<Lines>::CopyNotANumber(const char* begin, const char* end)
{
    const auto* close = static_cast<const char*>(std::memchr(begin, '}', static_cast<std::size_t>(end - begin)));
    const char* const copied = close == nullptr ? end : close + 1;
    Write(begin, static_cast<std::size_t>(copied - begin));
    lines_.KeptBody(begin, copied);
    if (beyondRange_) {
        const char* const digitsEnd = close == nullptr ? end : close;
        beyondRange_ = std::all_of(begin, digitsEnd, [this](char byte) { return scanner_.RefusedAsOutOfRange(byte); });
    }
    if (close == nullptr) return end;
    if (beyondRange_) ++counts_.BeyondRange;
    beyondRange_ = false;
    ++counts_.Unchanged;
    lines_.TagKept();
    state_ = State::Text;
    return close + 1;
}

template <class Lines>
void TagRewriter<Lines>::CloseTag(const char* close)
{
    const auto frame = scanner_.Value();
    if (frame) ++counts_.FrameNumbers;
    if (const auto shifted = frame ? NewFrame(*frame) : std::nullopt) {
        lines_.BeforePiece("{", 1);
        scanner_.Replay([this](const char* data, std::size_t size) { lines_.BeforePiece(data, size); });
        lines_.BeforePiece("}", 1);
        const std::string_view written = WriteShiftedTag(*shifted);
        Retimed(*frame, *shifted, !Lines::FollowsChanges || !scanner_.Spells(written));
        if (*shifted < 0 && *frame >= 0 && tagBeganLine_) StartMovedBeforeZero(close);
        return;
    }
    WriteOpenedTag();
    Write("}", 1);
    ++counts_.Unchanged;
    lines_.TagKept();
}

template <class Lines>
std::string_view TagRewriter<Lines>::WriteShiftedTag(std::int64_t shifted)
{
    if (block_.size() - filled_ < ByteSink::MinBlockSize) Flush();
    char* const digits = block_.data() + filled_ + 1;
    digits[-1] = '{';
    // Frame numbers are small and positive: their digits come from 32-bit divisions, which are cheaper.
    char* const end = shifted >= 0 && shifted <= UINT32_MAX
                          ? std::to_chars(digits, digits + 10, static_cast<std::uint32_t>(shifted)).ptr
                          : std::to_chars(digits, digits + ByteSink::MinBlockSize - 2, shifted).ptr;
    *end = '}';
    filled_ = static_cast<std::size_t>(end + 1 - block_.data());
    return {digits, static_cast<std::size_t>(end - digits)};
}

template <class Lines>
void TagRewriter<Lines>::Retimed(std::int32_t frame, std::int64_t shifted, bool changed)
{
    ++counts_.Rewritten;
    if (changed) ++counts_.Changed;
    if (frame < withoutWrap_.First || frame > withoutWrap_.Last) ++counts_.Wrapped;
    lines_.Retimed(shifted, changed);
}

template <class Lines>
void TagRewriter<Lines>::StartMovedBeforeZero(const char* close)
{
    if (findings_.StartsBeforeZero++ == 0) findings_.FirstStartBeforeZeroLine = lineCounter_.LineAt(fed_, close);
}

template <class Lines>
void TagRewriter<Lines>::WriteOpenedTag()
{
    Write("{", 1);
    scanner_.Replay([this](const char* data, std::size_t size) { Write(data, size); });
}

template <class Lines>
void TagRewriter<Lines>::Finish()
{
    if (state_ == State::Body) WriteOpenedTag();
    state_ = State::Text;
    lines_.Finish();
    Flush();
}

template <class Lines>
void TagRewriter<Lines>::WriteAcross(const char* data, std::size_t size)
{
    for (;;) {
        const std::size_t part = std::min(size, block_.size() - filled_);
        std::memcpy(block_.data() + filled_, data, part);
        filled_ += part;
        if (part == size) return;
        data += part;
        size -= part;
        Flush();
    }
}

template <class Lines>
void TagRewriter<Lines>::Flush()
{
    if (filled_ == 0) return;
    sink_.Filled(filled_);
    block_ = sink_.Block();
    filled_ = 0;
}

template class TagRewriter<IgnoredLines>;
template class TagRewriter<SubtitleLines>;
template class TagRewriter<SubtitleCues>;

}  // namespace cuesmith
