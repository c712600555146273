#pragma once

#include "conversion/rewrite/ByteSink.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string_view>

namespace cuesmith {

// UTF-16 text goes through the 8-bit rewrite as narrow bytes: a code unit below 0x80 becomes that
// byte, any other the byte Utf16Text::Other, whose code unit waits in order until the output widens
// it back. Tags, bodies and header lines are made of code units below 0x80 alone, so the same rules
// meet the same characters, and every other code unit comes out as it went in.
//   LE "{\0 1\0 }\0 \xE9\0"  -> narrow "{1}\x80" (U+00E9 waiting) -> rewritten "{26}\x80" -> LE "{\0 2\0 6\0 }\0 \xE9\0"
class Utf16Text {
public:
    enum class ByteOrder { LittleEndian, BigEndian };

    static constexpr char Other = '\x80';
    // The byte-order marks that select UTF-16: only these, so that 8-bit text is read as it always was.
    static constexpr std::string_view LittleEndianMark = "\xFF\xFE";
    static constexpr std::string_view BigEndianMark = "\xFE\xFF";

    // The byte order that a text beginning with these two bytes has, if it is UTF-16.
    static std::optional<ByteOrder> OrderOfMark(std::string_view firstTwoBytes);

    explicit Utf16Text(ByteOrder order) : order_(order) {}

    // Narrows the size bytes at block in place and returns how many narrow bytes they gave; a code
    // unit split between two blocks is completed with the next block's first byte.
    std::size_t Narrow(char* block, std::size_t size);

    // A byte that ended the input without a second to make a code unit of.
    std::optional<char> LoneByte() const { return lone_; }

    // Widens the size narrow bytes at the start of block into 2 * size bytes there.
    void Widen(char* block, std::size_t size);

private:
    char16_t UnitOf(unsigned char first, unsigned char second) const;

    const ByteOrder order_;
    std::optional<char> lone_;
    // Narrowed but not yet widened: bounded by what the rewrite holds between its input and output.
    std::deque<char16_t> waiting_;
};

// The output of a UTF-16 rewrite: lends the first half of the inner sink's block for narrow bytes
// and hands the inner sink their widened code units, after a prefix of bytes written as they are
// (the byte-order mark).
class Utf16Sink final : public ByteSink {
public:
    Utf16Sink(ByteSink& inner, Utf16Text& text, std::string_view prefix);

    std::span<char> Block() override;
    void Filled(std::size_t size) override;

    // The text has ended: hands on what waits, after the lone byte that ended the input if any.
    void Finish(std::optional<char> loneByte);

private:
    void WriteAsTheyAre(std::string_view bytes);

    ByteSink& inner_;
    Utf16Text& text_;
    std::span<char> block_;
    std::size_t prefix_ = 0;  // bytes at the start of block_ that are not to be widened
};

}  // namespace cuesmith
