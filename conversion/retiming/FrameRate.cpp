/*
 * Reads frame-rate texts into exact fractions and writes rates back as text. ReadFrameRate sends a
 * text with a slash to the fraction reader and any other text to the decimal reader. Both readers
 * throw EConvertError through Refuse with a translated reason. RateText first tries a decimal text
 * and keeps it only when reading it back gives the same rate; otherwise it writes the fraction.
 * IsHeaderRate compares in 128 bits, so it needs no division and cannot overflow.
 */
#include "conversion/retiming/FrameRate.h"

#include "conversion/numbers/DecimalText.h"
#include "conversion/numbers/Digits.h"
#include "conversion/retiming/ExactQuotient.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"
#include "runtime/Translation.h"

#include <algorithm>
#include <optional>

namespace cuesmith {

namespace {

// reason names the text as "%s".
[[noreturn]] void Refuse(const std::string& text, const char* reason)
{
    throw EConvertError(Format(reason, {text}));
}

FrameRate ReadFraction(const std::string& text)
{
    const std::size_t slash = text.find('/');
    const std::string numeratorText = text.substr(0, slash);
    // Text after the first slash is the denominator, so "1/2/3" leaves "2/3", which the digit test
    // below refuses.
    const std::string denominatorText = text.substr(slash + 1);
    // Empty sides and signs fail here, so "/2", "25/" and "-1/2" are refused as no frame rate
    // before any digits are read.
    const auto digitsOnly = [](const std::string& part) { return !part.empty() && std::ranges::all_of(part, IsDigit); };
    if (!digitsOnly(numeratorText) || !digitsOnly(denominatorText)) Refuse(text, _("'%s' is not a frame rate"));
    const auto numerator = ReadDigits(numeratorText);
    const auto denominator = ReadDigits(denominatorText);
    // A side that ReadDigits cannot hold is refused as too precise rather than as no frame rate.
    if (!numerator || !denominator) Refuse(text, _("'%s' is too precise to be read exactly"));
    if (*numerator == 0 || *denominator == 0) Refuse(text, _("'%s' is not a frame rate above zero"));
    return {*numerator, *denominator};
}

FrameRate ReadDecimal(const std::string& text, char separator)
{
    // Digits with a negative Scale are a fraction over a power of ten: digits 23976 with Scale -3
    // give 23976/1000.
    const auto number = ScanDecimalText(text, separator);
    if (!number) Refuse(text, _("'%s' is not a frame rate"));
    // Empty Digits counts as zero, and is refused with the same reason as a negative text.
    if (number->Digits.empty() || number->Negative) Refuse(text, _("'%s' is not a frame rate above zero"));
    const auto digits = ReadDigits(number->Digits);
    const auto power = PowerOfTen(number->Scale < 0 ? -number->Scale : number->Scale);
    // A Sticky scan or an unreadable digit string or power is refused, so a rate is never rounded
    // to fit.
    if (number->Sticky || !digits || !power) Refuse(text, _("'%s' is too precise to be read exactly"));
    if (number->Scale < 0) return {*digits, *power};
    // The overflow is checked before multiplying, so digits * 10^Scale never wraps in 64 bits.
    if (*digits > UINT64_MAX / *power) Refuse(text, _("'%s' is too precise to be read exactly"));
    return {*digits * *power, 1};
}

}  // namespace

bool IsHeaderRate(const FrameRate& rate)
{
    return UInt128{rate.Numerator()} <= UInt128{MaxHeaderRate} * rate.Denominator();
}

bool IsFractionText(const std::string& text)
{
    return text.find('/') != std::string::npos;
}

FrameRate ReadFrameRate(const std::string& text, char separator)
{
    return IsFractionText(text) ? ReadFraction(text) : ReadDecimal(text, separator);
}

std::string RateText(const FrameRate& rate)
{
    const std::string decimal = FloatToStr(rate.Value());
    try {
        // Reading back uses the locale's separator, as FloatToStr writes it, and compares the
        // exact fractions.
        if (ReadFrameRate(decimal, FormatSettings.DecimalSeparator) == rate) return decimal;
    } catch (const EConvertError&) {
        // written in a form that is no rate text: the fraction says it exactly
    }
    return rate.FractionText();
}

}  // namespace cuesmith
