#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace cuesmith {

// Recognises an integer text fed one byte at a time, in constant memory however long the text is
// (a gigabyte of leading spaces or zeros is still a number), and can give back exactly the bytes it
// has consumed so that a text that turns out not to be a number can be passed on unchanged.
//
// The grammar:
//   "  42" -> 42        "-0042" -> -42       "+7" -> 7          "2147483647" -> 2147483647
//   "$1F" -> 31         "0x1f" -> 31         "X10" -> 16        "$FFFFFFFF" -> -1 (32-bit pattern)
//   "" "   " "-" "$" "0x"          -> not a number (nothing after the spaces, sign or prefix)
//   "5 " "\t5" "1 000" "12.5" "y:i" -> not a number (only leading byte-32 spaces are skipped)
//   "-$1" "+0x1"                   -> not a number (no sign before a prefix)
//   "2147483648" "$100000000"      -> not a number (out of the 32-bit range)
class IntegerTextScanner {
public:
    // Takes the next byte. Returns false, without consuming the byte, when the bytes taken so far
    // followed by this one can no longer begin an integer text; the scanner then stays as it was.
    bool Feed(char byte);

    // The value of the bytes taken so far, or nothing when they are not a whole integer text.
    std::optional<std::int32_t> Value() const;

    // Whether Feed refused the byte because it is a digit that takes the number out of the 32-bit
    // range, rather than a byte that no integer text has there.
    bool RefusedAsOutOfRange(char byte) const;

    // Whether the bytes taken so far are exactly text: "7" spells "7"; "007", "+7" and " 7" do not.
    bool Spells(std::string_view text) const;

    // Calls sink(const char* data, std::size_t size) one or more times with the bytes taken so far.
    template <class Sink>
    void Replay(Sink&& sink) const;

    void Reset() { *this = IntegerTextScanner{}; }

private:
    enum class Stage : std::uint8_t { Spaces, Signed, FirstZero, Decimal, HexPrefix, Hex };

    bool TakeDigit(char byte, unsigned digit, unsigned base);

    template <class Sink>
    static void Repeat(Sink& sink, char byte, std::uint64_t count);

    std::uint64_t spaces_ = 0;
    std::uint64_t zeros_ = 0;  // leading zeros of the digits, kept as a count
    std::uint64_t magnitude_ = 0;
    Stage stage_ = Stage::Spaces;
    bool negative_ = false;
    std::uint8_t headSize_ = 0;
    std::uint8_t digitCount_ = 0;
    char head_[2] = {};    // sign or hexadecimal prefix as typed
    char digits_[10] = {}; // significant digits as typed (at most ten decimal or eight hexadecimal)
};

template <class Sink>
void IntegerTextScanner::Repeat(Sink& sink, char byte, std::uint64_t count)
{
    char run[256];
    for (char& c : run) c = byte;
    while (count > 0) {
        const std::size_t n = count < sizeof run ? static_cast<std::size_t>(count) : sizeof run;
        sink(static_cast<const char*>(run), n);
        count -= n;
    }
}

template <class Sink>
void IntegerTextScanner::Replay(Sink&& sink) const
{
    Repeat(sink, ' ', spaces_);
    if (headSize_ > 0) sink(static_cast<const char*>(head_), static_cast<std::size_t>(headSize_));
    Repeat(sink, '0', zeros_);
    if (digitCount_ > 0) sink(static_cast<const char*>(digits_), static_cast<std::size_t>(digitCount_));
}

}  // namespace cuesmith
