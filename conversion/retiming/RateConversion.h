#pragma once

#include "conversion/retiming/FrameMapping.h"

#include <optional>
#include <string>

namespace cuesmith {

// Frame numbers made for one frame rate moved to another, decided once from the two rate texts:
// the percentage as a shift text, the mapping that applies it, the rate text that a frame-rate
// header line gets, and the input rate that such a line's rate is compared with.
//   OfDecimalTexts("25", "23.976")   "-4.096%", scaled in extended by that shift text; header "23.976"
//   OfRates("25", "24000/1001")     "-4.0959040959041%", exactly f * 960 / 1001; header "23.976023976024"
class RateConversion {
public:
    // Two decimal texts, as the window's rate fields hold them, read with FormatSettings'
    // separator, the input first; the percentage (out - in) / in * 100 in extended, each step
    // rounded. Throws EConvertError for a text that is not a decimal text, EZeroDivide for an input
    // rate of zero (EInvalidOp when the output rate is zero too), EOverflow beyond the extended range.
    static RateConversion OfDecimalTexts(const std::string& in, const std::string& out);

    // Two frame rates as the command line takes them, each a decimal text or a fraction
    // ("24000/1001"), above zero. Two decimal texts convert as OfDecimalTexts; with a fraction the
    // scale is exactly OUT / IN, and the percentage is written from the exact difference. OUT must be
    // a rate that a header line holds (IsHeaderRate). Throws as OfDecimalTexts, and EConvertError
    // "'abc' is not a frame rate", "'0' is not a frame rate above zero", "'1200' is above 1000
    // frames a second" and ReadFrameRate's.
    static RateConversion OfRates(const std::string& in, const std::string& out);

    // The shift text: "-4.096%".
    const std::string& PercentText() const { return percentText_; }

    // Nothing when an exact OUT / IN needs more than 64 bits on either side.
    const std::optional<FrameMapping>& Mapping() const { return mapping_; }

    // The output rate as a header line writes it: FloatToStr's rules with "." whatever the locale.
    const std::string& HeaderRateText() const { return headerRateText_; }

    long double InputRate() const { return inputRate_; }

private:
    RateConversion(std::string percentText, std::optional<FrameMapping> mapping, std::string headerRateText,
                   long double inputRate);

    std::string percentText_;
    std::optional<FrameMapping> mapping_;
    std::string headerRateText_;
    long double inputRate_;
};

// The percentage shift text of two decimal rate texts, as the window's rate fields compute it:
// "25","23.976" -> "-4.096%"; "24","25" -> "4.16666666666667%"; equal rates -> "0%". Throws as
// RateConversion::OfDecimalTexts.
std::string RatePercentText(const std::string& inRate, const std::string& outRate);

// The rate text that a frame-rate header line gets when the shift text is still the percentage of
// the two decimal rate texts; nothing otherwise, also when they give no percentage: a shift typed
// over the percentage is a typed percentage.
//   "25","23.976","-4.096%" -> "23.976"     "25","23.976","-4%" -> nothing     "0","25","0%" -> nothing
std::optional<std::string> RateConversionHeaderText(const std::string& inRate, const std::string& outRate,
                                                    const std::string& shiftText);

}  // namespace cuesmith
