#pragma once

#include <optional>
#include <string>

namespace cuesmith {

// The percentage that turns frame numbers at the input rate into frame numbers at the output rate:
// "25","23.976" -> "-4.096%"; "24","25" -> "4.16666666666667%"; equal rates -> "0%".
// A rate that is not a decimal text throws EConvertError (the input rate is read first); an input
// rate of zero throws EZeroDivide, or EInvalidOp when the output rate is zero too.
std::string RatePercentText(const std::string& inRate, const std::string& outRate);

// The rate text that a frame-rate header line gets when the shift comes from two rates: when both
// rate texts are decimal texts, the input rate is not zero, and the shift text is exactly their
// RatePercentText, the output rate written with FloatToStr's rules and "." whatever the separator.
// Nothing otherwise: a shift typed over the percentage is a typed percentage.
//   "25","23.976","-4.096%" -> "23.976"     "25","23.976","-4%" -> nothing     "0","25","0%" -> nothing
std::optional<std::string> RateConversionHeaderText(const std::string& inRate, const std::string& outRate,
                                                    const std::string& shiftText);

}  // namespace cuesmith
