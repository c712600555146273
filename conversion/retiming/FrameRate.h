#pragma once

#include "conversion/numbers/PositiveFraction.h"

#include <cstdint>
#include <string>

namespace cuesmith {

// A frame rate, frames a second, as an exact fraction; the name says which quantity a value is:
//   "25" -> 25/1     "23.976" -> 2997/125     "24000/1001" -> 24000/1001     "50/2" -> 25/1
using FrameRate = PositiveFraction;

// Whether a frame-rate header line can hold the rate: up to 1000 frames a second, which covers the
// 119.88 and 120 of high-frame-rate films.
inline constexpr std::uint64_t MaxHeaderRate = 1000;
bool IsHeaderRate(const FrameRate& rate);

// Whether a rate text is written as a fraction ("24000/1001"), not as a decimal text.
bool IsFractionText(const std::string& text);

// Reads a rate exactly: digits "/" digits, or a decimal text with the given separator.
// Throws EConvertError with the reason:
//   "'abc' is not a frame rate"                      neither form ("25/", "/2", "1.5/2", "")
//   "'0' is not a frame rate above zero"             zero, negative ("-25"), or "24000/0"
//   "'1e30' is too precise to be read exactly"       a side of the fraction beyond 64 bits
FrameRate ReadFrameRate(const std::string& text, char separator);

// A rate as the user would have typed it: "25", "23.976" with the locale's separator, and as a
// fraction ("24000/1001") where no decimal text of 15 digits is exactly it.
std::string RateText(const FrameRate& rate);

}  // namespace cuesmith
