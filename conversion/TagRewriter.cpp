#include "TagRewriter.h"

#include "ShiftRule.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <emmintrin.h>

namespace cuesmith {

namespace {

constexpr char EndOfInput = 26;
constexpr std::ptrdiff_t LaneSize = 16;
// The text loop reads four lanes at a time: most runs of text between tags end within them, so that
// the loop's branches follow the tags and not the varying lengths of the text.
constexpr std::ptrdiff_t StretchSize = 4 * LaneSize;
// "{", a 64-bit number with its sign, "}"
constexpr std::size_t MaxTagSize = 22;
// A round of the text loop stores one stretch and then, up to 63 bytes further, at most one tag or
// one lane after its "{".
static_assert(StretchSize - 1 + MaxTagSize <= ByteSink::BlockSlack);
static_assert(StretchSize - 1 + 1 + LaneSize <= ByteSink::BlockSlack);

static_assert(std::endian::native == std::endian::little, "frame numbers are read and written as little-endian words");

// Copies the sixteen bytes at in to out; returns a bit for each "{" among them.
inline std::uint64_t CopyLaneFindingBraces(const char* in, char* out, __m128i braces)
{
    const __m128i lane = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), lane);
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(lane, braces)));
}

// The frame number of a body of one to seven digits closed by "}", with eight bytes readable from
// body; returns the byte after the "}", or nullptr for any other body.
[[gnu::always_inline]] inline const char* ReadPlainFrame(const char* body, std::uint32_t& frame)
{
    // One to seven digits and the "}" read as one word: the digits become their values, and the
    // first byte that is not a digit is found without a branch per byte.
    constexpr std::uint64_t Zeros = 0x3030303030303030u;
    constexpr std::uint64_t Sixes = 0x0606060606060606u;
    constexpr std::uint64_t HighNibbles = 0xF0F0F0F0F0F0F0F0u;
    std::uint64_t word;
    std::memcpy(&word, body, 8);
    const std::uint64_t values = word ^ Zeros;
    // A digit's value is at most 9, so neither it nor it plus 6 reaches the high nibble.
    const std::uint64_t notDigits = (values | (values + Sixes)) & HighNibbles;
    if (notDigits == 0) return nullptr;
    const int digits = std::countr_zero(notDigits) / 8;
    if (digits == 0 || body[digits] != '}') return nullptr;
    // Moved to the top bytes, the digits read as an eight-digit number with leading zeros.
    std::uint64_t value = values << (8 * (8 - digits));
    value = (value * 2561) >> 8;
    value = ((value & 0x00FF00FF00FF00FFu) * 6553601) >> 16;
    value = ((value & 0x0000FFFF0000FFFFu) * 42949672960001u) >> 32;
    frame = static_cast<std::uint32_t>(value);
    return body + digits + 1;
}

// "00" "01" ... "99"
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs {};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes a value below 100 with two digits.
inline char* WritePair(char* out, std::uint32_t value)
{
    std::memcpy(out, &DigitPairs[2 * value], 2);
    return out + 2;
}

// Writes a value below 100 without a leading zero.
inline char* WriteOneOrTwoDigits(char* out, std::uint32_t value)
{
    if (value < 10) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    return WritePair(out, value);
}

// The next two digits of a number with 32 bits after the point, which then starts with them.
inline std::uint32_t NextPair(std::uint64_t& point)
{
    point = (point & 0xFFFFFFFFu) * 100;
    return static_cast<std::uint32_t>(point >> 32);
}

// Writes a value below 10^8; returns the end of its digits. Frame numbers keep their length over
// long stretches of a file, so the branches on it are well predicted.
[[gnu::always_inline]] inline char* WriteEightDigitsOrFewer(char* out, std::uint32_t value)
{
    // Up to six digits, value / 10^2 or value / 10^4 is formed as a number with 32 bits after the
    // point: its integer part is the leading one or two digits, and each multiplication of the
    // fraction by 100 brings the next two above the point. The multipliers, 2^32 / 10^k rounded
    // up, are exact enough for every value of these lengths.
    if (value < 100) return WriteOneOrTwoDigits(out, value);
    if (value < 10000) {
        std::uint64_t point = value * std::uint64_t{42949673};
        out = WriteOneOrTwoDigits(out, static_cast<std::uint32_t>(point >> 32));
        return WritePair(out, NextPair(point));
    }
    if (value < 1000000) {
        std::uint64_t point = value * std::uint64_t{429497};
        out = WriteOneOrTwoDigits(out, static_cast<std::uint32_t>(point >> 32));
        out = WritePair(out, NextPair(point));
        return WritePair(out, NextPair(point));
    }
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    out = WritePair(WriteOneOrTwoDigits(out, high / 100), high % 100);
    return WritePair(WritePair(out, low / 100), low % 100);
}

// Writes any 64-bit number with its sign; returns the end. Kept out of line, so that the rare
// long numbers leave the text loop small.
[[gnu::noinline]] char* WriteAnyNumber(char* out, std::int64_t value)
{
    return std::to_chars(out, out + MaxTagSize - 2, value).ptr;
}

// Writes "{", the number and "}" at tag, with room for the longest; returns the end.
[[gnu::always_inline]] inline char* WriteShiftedTagAt(char* tag, std::int64_t shifted)
{
    tag[0] = '{';
    char* last = shifted >= 0 && shifted < 100000000 ? WriteEightDigitsOrFewer(tag + 1, static_cast<std::uint32_t>(shifted))
                                                     : WriteAnyNumber(tag + 1, shifted);
    *last++ = '}';
    return last;
}

template <ShiftRule::Form RuleForm>
std::int64_t Shifted(const ShiftRule& rule, std::int32_t frame)
{
    if constexpr (RuleForm == ShiftRule::Form::Offset) {
        return rule.AddOffset(frame);
    } else {
        return rule.Scale(frame);
    }
}

}  // namespace

TagRewriter::TagRewriter(const ShiftRule& rule, ByteSink& sink)
    : rule_(rule), sink_(sink), output_(sink.Block())
{
}

void TagRewriter::Feed(const char* data, std::size_t size)
{
    if (ended_ || size == 0) return;
    const char* end = data + size;
    if (const void* stop = std::memchr(data, EndOfInput, size)) {
        end = static_cast<const char*>(stop);
        ended_ = true;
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
}

const char* TagRewriter::CopyText(const char* begin, const char* end)
{
    // The form is decided once per call, not once per tag.
    switch (rule_.GetForm()) {
    case ShiftRule::Form::Offset:
        return CopyText<ShiftRule::Form::Offset>(begin, end);
    case ShiftRule::Form::Percentage:
        return CopyText<ShiftRule::Form::Percentage>(begin, end);
    case ShiftRule::Form::Invalid:
        break;
    }
    return CopyText<ShiftRule::Form::Invalid>(begin, end);
}

template <ShiftRule::Form RuleForm>
const char* TagRewriter::CopyText(const char* begin, const char* end)
{
    // Text runs between tags are short, so instead of a search and a copy per run, a stretch at a
    // time is copied whole into the output's slack and tested for a "{" together; the bytes stored
    // past the "{" are overwritten by what follows. Each round writes at most one stretch and then
    // one tag, so one test per round keeps the output within its slack.
    const __m128i braces = _mm_set1_epi8('{');
    const __m128i closingBraces = _mm_set1_epi8('}');
    // Locals, so that the stores into the output need not be assumed to change them.
    const ShiftRule rule = rule_;
    char* output = output_;
    char* out = output + outputSize_;
    const char* next = begin;
    // A whole stretch can be read from any byte below stretchesEnd (a tag body too).
    const char* const stretchesEnd = end - std::min(end - begin, StretchSize - 1);
    while (next < stretchesEnd) {
        if (out >= output + ByteSink::BlockSize) {
            outputSize_ = static_cast<std::size_t>(out - output);
            Flush();
            output = output_;
            out = output;
        }
        // Tags often follow each other directly ("{1000}{1050}"): then there is no text to copy.
        if (*next != '{') {
            const std::uint64_t matches = CopyLaneFindingBraces(next, out, braces) |
                                          CopyLaneFindingBraces(next + 16, out + 16, braces) << 16 |
                                          CopyLaneFindingBraces(next + 32, out + 32, braces) << 32 |
                                          CopyLaneFindingBraces(next + 48, out + 48, braces) << 48;
            if (matches == 0) {
                next += StretchSize;
                out += StretchSize;
                continue;
            }
            const int offset = std::countr_zero(matches);
            next += offset;
            out += offset;
        }
        const char* const body = next + 1;
        if constexpr (RuleForm != ShiftRule::Form::Invalid) {
            std::uint32_t frame;
            const char* const after = body < stretchesEnd ? ReadPlainFrame(body, frame) : nullptr;
            if (after != nullptr) {
                out = WriteShiftedTagAt(out, Shifted<RuleForm>(rule, static_cast<std::int32_t>(frame)));
                ++counts_.Rewritten;
                next = after;
                continue;
            }
        }
        // A body that cannot be a number ("{y:i}") is copied as it stands when its "}" is in the
        // lane after the "{".
        if (body < stretchesEnd && !IntegerTextScanner::CanBegin(*body)) {
            const __m128i bodyLane = _mm_loadu_si128(reinterpret_cast<const __m128i*>(body));
            const auto closes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bodyLane, closingBraces)));
            if (closes != 0) {
                *out = '{';
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 1), bodyLane);
                const int size = std::countr_zero(closes) + 1;
                out += 1 + size;
                next = body + size;
                ++counts_.Unchanged;
                continue;
            }
        }
        outputSize_ = static_cast<std::size_t>(out - output);
        return OpenTag(body, end);
    }
    outputSize_ = static_cast<std::size_t>(out - output);
    const auto* open = static_cast<const char*>(std::memchr(next, '{', static_cast<std::size_t>(end - next)));
    if (open == nullptr) {
        Write(next, static_cast<std::size_t>(end - next));
        return end;
    }
    Write(next, static_cast<std::size_t>(open - next));
    return OpenTag(open + 1, end);
}

const char* TagRewriter::OpenTag(const char* body, const char* end)
{
    if (rule_.IsValid()) {
        if (const char* after = RewriteShortPlainTag(body, end)) return after;
    }
    // The "{" itself is written once the body is decided.
    scanner_.Reset();
    state_ = State::Body;
    return body;
}

const char* TagRewriter::RewriteShortPlainTag(const char* body, const char* end)
{
    // Nine digits always fit in 32 bits; anything longer or unusual goes through the scanner.
    constexpr std::ptrdiff_t MaxPlainDigits = 9;
    const char* limit = end - body > MaxPlainDigits ? body + MaxPlainDigits : end;
    std::uint32_t value = 0;
    const char* next = body;
    for (; next != limit && static_cast<unsigned char>(*next - '0') < 10; ++next) {
        value = value * 10 + static_cast<std::uint32_t>(*next - '0');
    }
    if (next == body || next == end || *next != '}') return nullptr;
    WriteShiftedTag(rule_.Apply(static_cast<std::int32_t>(value)));
    return next + 1;
}

const char* TagRewriter::ScanBody(const char* begin, const char* end)
{
    for (const char* next = begin; next != end; ++next) {
        if (*next == '}') {
            CloseTag();
            state_ = State::Text;
            return next + 1;
        }
        if (!scanner_.Feed(*next)) {
            // The body can no longer be a number: give back what was taken and copy on to the "}".
            WriteOpenedTag();
            state_ = State::NotANumber;
            return next;
        }
    }
    return end;
}

const char* TagRewriter::CopyNotANumber(const char* begin, const char* end)
{
    const auto* close = static_cast<const char*>(std::memchr(begin, '}', static_cast<std::size_t>(end - begin)));
    if (close == nullptr) {
        Write(begin, static_cast<std::size_t>(end - begin));
        return end;
    }
    Write(begin, static_cast<std::size_t>(close + 1 - begin));
    ++counts_.Unchanged;
    state_ = State::Text;
    return close + 1;
}

void TagRewriter::CloseTag()
{
    const auto frame = scanner_.Value();
    if (frame && rule_.IsValid()) {
        WriteShiftedTag(rule_.Apply(*frame));
    } else {
        WriteOpenedTag();
        Write("}", 1);
        ++counts_.Unchanged;
    }
}

void TagRewriter::WriteShiftedTag(std::int64_t shifted)
{
    if (outputSize_ >= ByteSink::BlockSize) Flush();
    outputSize_ = static_cast<std::size_t>(WriteShiftedTagAt(output_ + outputSize_, shifted) - output_);
    ++counts_.Rewritten;
}

void TagRewriter::WriteOpenedTag()
{
    Write("{", 1);
    scanner_.Replay([this](const char* data, std::size_t size) { Write(data, size); });
}

void TagRewriter::Finish()
{
    if (state_ == State::Body) WriteOpenedTag();
    state_ = State::Text;
    Flush();
}

void TagRewriter::Write(const char* data, std::size_t size)
{
    while (size > 0) {
        // The text loop may have filled a block past its size, into the slack.
        if (outputSize_ >= ByteSink::BlockSize) Flush();
        const std::size_t part = std::min(size, ByteSink::BlockSize - outputSize_);
        std::memcpy(output_ + outputSize_, data, part);
        outputSize_ += part;
        data += part;
        size -= part;
    }
}

void TagRewriter::Flush()
{
    if (outputSize_ == 0) return;
    sink_.Take(outputSize_);
    output_ = sink_.Block();
    outputSize_ = 0;
}

}  // namespace cuesmith
