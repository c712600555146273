/*
 * Computes the window's percentage shift from two decimal rate texts in long double, checking
 * every step with Finite. It also decides whether a shift text still equals that percentage, so
 * that the frame-rate header line can take the output rate text.
 */
#include "conversion/retiming/RatePercent.h"

#include "conversion/numbers/DecimalText.h"
#include "runtime/Exceptions.h"

#include <cmath>

namespace cuesmith {

namespace {

long double Finite(long double value)
{
    if (!std::isfinite(value)) throw EOverflow();
    return value;
}

}  // namespace

std::string RatePercentText(const std::string& inRate, const std::string& outRate)
{
    const long double in = StrToFloat(inRate);
    const long double out = StrToFloat(outRate);
    // Zero is tested before the division: a zero input throws EZeroDivide, or EInvalidOp when the
    // output is zero too.
    if (in == 0) {
        if (out == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    const long double difference = Finite(out - in);
    const long double ratio = Finite(difference / in);
    const long double percent = Finite(ratio * 100);
    return FloatToStr(percent) + "%";
}

std::optional<std::string> RateConversionHeaderText(const std::string& inRate, const std::string& outRate,
                                                    const std::string& shiftText)
{
    const auto in = TryStrToFloat(inRate);
    const auto out = TryStrToFloat(outRate);
    // Unreadable or zero rates return nothing here, so RatePercentText below cannot throw
    // EConvertError or a zero-input error.
    if (!in || !out || *in == 0) return std::nullopt;
    try {
        // A typed shift such as "-4%" against the computed "-4.096%" differs, so the header keeps
        // its rate.
        if (RatePercentText(inRate, outRate) != shiftText) return std::nullopt;
    } catch (const EMathError&) {
        return std::nullopt;  // no percentage at all, so not the shift field's text either
    }
    // The output rate is written with "." whatever the locale.
    return FloatToStr(*out, '.');
}

}  // namespace cuesmith
