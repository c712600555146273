/*
 * Turns two rate texts into a RateConversion, either by the window's floating-point path or
 * exactly. OfDecimalTexts computes the percentage in long double, with every step checked by
 * Finite. It then builds the mapping by handing that very percentage text to ShiftRule, so the
 * frames move exactly as the shift text says. OfRates uses that path when neither text has a
 * slash. Otherwise it reads both texts as exact fractions, scales by OUT / IN through
 * FrameMapping::Scale, and writes the percentage from an exact difference. RatePercentText and
 * RateConversionHeaderText only wrap OfDecimalTexts.
 */
#include "conversion/retiming/RateConversion.h"

#include "conversion/numbers/DecimalText.h"
#include "conversion/retiming/ExactQuotient.h"
#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/ShiftRule.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"
#include "runtime/Translation.h"

#include <cmath>
#include <utility>

namespace cuesmith {

namespace {

long double Finite(long double value)
{
    // Infinity or NaN at any step becomes EOverflow, so it cannot pass on into the percentage
    // text.
    if (!std::isfinite(value)) throw EOverflow();
    return value;
}

// (out - in) / in * 100 from the exact difference: 25 and 24000/1001 -> -4.0959040959041 (to 15 digits).
long double ExactPercent(const FrameRate& in, const FrameRate& out)
{
    // Comparing out.N * in.D with in.N * out.D compares the rates without division, and two 64-bit
    // factors fit in 128 bits. For 25 and 24000/1001 this gives 24000 against 25025.
    const UInt128 outScaled = UInt128{out.Numerator()} * in.Denominator();
    const UInt128 inScaled = UInt128{in.Numerator()} * out.Denominator();
    // The larger value is subtracted from, so the unsigned difference never wraps; the sign is
    // restored at the end. With 24000 and 25025: 1025 * 100 / 25025 = 4.0959..., returned
    // negative.
    const auto difference = static_cast<long double>(outScaled >= inScaled ? outScaled - inScaled : inScaled - outScaled);
    const long double percent = difference * 100 / static_cast<long double>(inScaled);
    return outScaled >= inScaled ? percent : -percent;
}

// A rate that a header line could not read back.
[[noreturn]] void RefuseAboveHeaderRates(const std::string& rate)
{
    throw EConvertError(Format(_("'%s' is above %s frames a second"), {rate, std::to_string(MaxHeaderRate)}));
}

}  // namespace

RateConversion::RateConversion(std::string percentText, std::optional<FrameMapping> mapping, std::string headerRateText,
                               long double inputRate)
    : percentText_(std::move(percentText)), mapping_(std::move(mapping)), headerRateText_(std::move(headerRateText)),
      inputRate_(inputRate)
{
}

RateConversion RateConversion::OfDecimalTexts(const std::string& in, const std::string& out)
{
    const long double inRate = StrToFloat(in);
    const long double outRate = StrToFloat(out);
    // The zero test comes before the division, so 0 to 25 throws EZeroDivide and 0 to 0 throws
    // EInvalidOp.
    if (inRate == 0) {
        if (outRate == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    const long double difference = Finite(outRate - inRate);
    const long double ratio = Finite(difference / inRate);
    const long double percent = Finite(ratio * 100);
    std::string percentText = FloatToStr(percent) + "%";
    // The mapping is read from the same text that PercentText returns, so applying it matches
    // applying the shift text.
    const FrameMapping mapping{ShiftRule(percentText)};
    // The header text always uses "." whatever the locale; the input rate is kept as read.
    return RateConversion(std::move(percentText), mapping, FloatToStr(outRate, '.'), inRate);
}

RateConversion RateConversion::OfRates(const std::string& in, const std::string& out)
{
    if (!IsFractionText(in) && !IsFractionText(out)) {
        for (const std::string* rate : {&in, &out}) {
            // Both texts are tested first, the input before the output, so an unreadable text gets
            // this frame-rate reason.
            if (!TryStrToFloat(*rate)) throw EConvertError(Format(_("'%s' is not a frame rate"), {*rate}));
        }
        // This runs before the sign check, so an input of "0" throws EZeroDivide from
        // OfDecimalTexts rather than the "above zero" reason. A negative rate does reach the check
        // below.
        RateConversion conversion = OfDecimalTexts(in, out);
        for (const std::string* rate : {&in, &out}) {
            // Written as !(x > 0), so the check refuses NaN as well as zero and negatives.
            if (!(StrToFloat(*rate) > 0)) throw EConvertError(Format(_("'%s' is not a frame rate above zero"), {*rate}));
        }
        if (StrToFloat(out) > MaxHeaderRate) RefuseAboveHeaderRates(out);
        return conversion;
    }
    const FrameRate inRate = ReadFrameRate(in, FormatSettings.DecimalSeparator);
    const FrameRate outRate = ReadFrameRate(out, FormatSettings.DecimalSeparator);
    // The output limit is checked exactly on the fraction rather than on its floating-point value.
    if (!IsHeaderRate(outRate)) RefuseAboveHeaderRates(out);
    // The percentage comes from ExactPercent, while the mapping is the exact scale rather than a
    // ShiftRule.
    return RateConversion(FloatToStr(ExactPercent(inRate, outRate)) + "%", FrameMapping::Scale(inRate, outRate),
                          FloatToStr(outRate.Value(), '.'), inRate.Value());
}

std::string RatePercentText(const std::string& inRate, const std::string& outRate)
{
    return RateConversion::OfDecimalTexts(inRate, outRate).PercentText();
}

std::optional<std::string> RateConversionHeaderText(const std::string& inRate, const std::string& outRate,
                                                    const std::string& shiftText)
{
    // Any Exception from the two rate texts gives nothing, as does a shift text that differs by
    // even one character.
    try {
        const RateConversion conversion = RateConversion::OfDecimalTexts(inRate, outRate);
        if (conversion.PercentText() == shiftText) return conversion.HeaderRateText();
    } catch (const Exception&) {
        // Rates that give no percentage give no shift text either.
    }
    return std::nullopt;
}

}  // namespace cuesmith
