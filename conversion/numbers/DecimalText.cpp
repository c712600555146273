#include "conversion/numbers/DecimalText.h"

#include "conversion/numbers/BigInteger.h"
#include "conversion/numbers/Digits.h"
#include "conversion/numbers/IntegerText.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"
#include "runtime/Translation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace cuesmith {

namespace {

// Extended values are significand * 2^exponent with a 64-bit significand: below 2^63 only at the
// lowest exponent (denormals); 2^64 * 2^MaxExponent is the first power of two out of range.
constexpr std::int64_t MinExponent = -16445;
constexpr std::int64_t MaxExponent = 16320;

// Every value halfway between two extended values has fewer significant decimal digits than this
// (about 11520 for the smallest denormals), so digits past it only matter as "something non-zero".
constexpr std::size_t MaxSignificantDigits = 12000;

// 10^4933 is above the largest extended value; 10^-4952 is below half the smallest denormal.
constexpr std::int64_t OverflowDecade = 4933;
constexpr std::int64_t UnderflowDecade = -4952;

constexpr int ExponentLimit = 500;
constexpr int OutputDigits = 15;

BigInteger FromDigits(const std::string& digits)
{
    BigInteger value;
    std::size_t i = 0;
    while (i < digits.size()) {
        std::uint32_t chunk = 0;
        std::uint32_t factor = 1;
        for (int n = 0; n < 9 && i < digits.size(); ++n, ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            factor *= 10;
        }
        value.MultiplyAdd(factor, chunk);
    }
    return value;
}

// numerator / denominator, both non-zero, rounded to nearest extended, ties to even; nothing when
// that is beyond the extended range.
std::optional<long double> RoundToExtended(BigInteger numerator, BigInteger denominator)
{
    // floor(log2(numerator / denominator)) is the difference of the bit lengths or one less.
    std::int64_t log2 = static_cast<std::int64_t>(numerator.BitLength()) - static_cast<std::int64_t>(denominator.BitLength());
    {
        BigInteger a = numerator;
        BigInteger b = denominator;
        if (log2 >= 0) b.ShiftLeft(static_cast<std::uint64_t>(log2));
        else a.ShiftLeft(static_cast<std::uint64_t>(-log2));
        if (Compare(a, b) < 0) --log2;
    }
    std::int64_t exponent = std::max(log2 - 63, MinExponent);
    if (exponent >= 0) denominator.ShiftLeft(static_cast<std::uint64_t>(exponent));
    else numerator.ShiftLeft(static_cast<std::uint64_t>(-exponent));
    std::uint64_t significand = numerator.DivideBy(denominator);
    numerator.ShiftLeft(1);
    const int remainderVersusHalf = Compare(numerator, denominator);
    if (remainderVersusHalf > 0 || (remainderVersusHalf == 0 && (significand & 1) != 0)) {
        if (significand == UINT64_MAX) {
            significand = std::uint64_t{1} << 63;
            ++exponent;
        } else {
            ++significand;
        }
    }
    if (exponent > MaxExponent) return std::nullopt;
    return std::ldexp(static_cast<long double>(significand), static_cast<int>(exponent));
}

std::optional<long double> ToExtended(const DecimalNumber& number)
{
    const long double zero = number.Negative ? -0.0L : 0.0L;
    if (number.Digits.empty()) return zero;
    // 10^(decade - 1) <= value < 10^decade
    const std::int64_t decade = static_cast<std::int64_t>(number.Digits.size()) + number.Scale;
    if (decade - 1 >= OverflowDecade) return std::nullopt;
    if (decade <= UnderflowDecade) return zero;
    BigInteger numerator = FromDigits(number.Digits);
    BigInteger denominator(1);
    if (number.Scale >= 0) numerator.MultiplyByPowerOfTen(static_cast<std::uint64_t>(number.Scale));
    else denominator.MultiplyByPowerOfTen(static_cast<std::uint64_t>(-number.Scale));
    const auto magnitude = RoundToExtended(std::move(numerator), std::move(denominator));
    if (!magnitude) return std::nullopt;
    return number.Negative ? -*magnitude : *magnitude;
}

// A positive finite value as 0.Digits * 10^Exponent, Digits rounded to OutputDigits significant
// digits (ties to even on the exact binary value) with trailing zeros dropped.
struct RoundedDecimal {
    std::string Digits;
    std::int64_t Exponent = 0;
};

RoundedDecimal RoundToDecimal(long double magnitude)
{
    constexpr std::uint64_t Low = 100000000000000;  // 10^(OutputDigits - 1)
    constexpr std::uint64_t High = Low * 10;
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const std::int64_t exponent = binaryExponent - 64;
    // An estimate of the decade of the leading digit, corrected below when it is one off.
    auto leading = static_cast<std::int64_t>(std::floor(std::log10(magnitude)));
    for (;;) {
        BigInteger numerator(significand);
        BigInteger denominator(1);
        if (exponent >= 0) numerator.ShiftLeft(static_cast<std::uint64_t>(exponent));
        else denominator.ShiftLeft(static_cast<std::uint64_t>(-exponent));
        const std::int64_t scale = leading - (OutputDigits - 1);
        if (scale >= 0) denominator.MultiplyByPowerOfTen(static_cast<std::uint64_t>(scale));
        else numerator.MultiplyByPowerOfTen(static_cast<std::uint64_t>(-scale));
        std::uint64_t digits = numerator.DivideBy(denominator);
        if (digits >= High) {
            ++leading;
            continue;
        }
        if (digits < Low) {
            --leading;
            continue;
        }
        numerator.ShiftLeft(1);
        const int remainderVersusHalf = Compare(numerator, denominator);
        if (remainderVersusHalf > 0 || (remainderVersusHalf == 0 && (digits & 1) != 0)) ++digits;
        if (digits == High) {
            digits = Low;
            ++leading;
        }
        char buffer[24];
        std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, digits).ptr);
        while (text.back() == '0') text.pop_back();
        return {std::move(text), leading + 1};
    }
}

}  // namespace

void DecimalNumber::TakeDigit(char byte, bool fraction)
{
    if (Digits.empty() && byte == '0') {
        if (fraction) --Scale;
    } else if (Digits.size() < MaxSignificantDigits) {
        Digits += byte;
        if (fraction) --Scale;
    } else {
        Sticky = Sticky || byte != '0';
        if (!fraction) ++Scale;
    }
}

// Stands in for the dropped digits with one non-zero digit below all kept ones: no halfway point
// lies between the two, so the rounding is the same.
void DecimalNumber::Finish()
{
    if (Sticky) {
        Digits += '1';
        --Scale;
    }
    while (!Digits.empty() && Digits.back() == '0') {
        Digits.pop_back();
        ++Scale;
    }
}

std::optional<DecimalNumber> ScanDecimalText(const std::string& text, char separator)
{
    DecimalNumber number;
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) number.Negative = text[i++] == '-';
    bool mantissa = false;
    for (; i < end && IsDigit(text[i]); ++i, mantissa = true) number.TakeDigit(text[i], false);
    if (i < end && text[i] == separator) {
        mantissa = true;
        for (++i; i < end && IsDigit(text[i]); ++i) number.TakeDigit(text[i], true);
    }
    if (!mantissa) return std::nullopt;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        int exponent = 0;
        for (; i < end && IsDigit(text[i]) && exponent < ExponentLimit; ++i) exponent = exponent * 10 + (text[i] - '0');
        number.Scale += negativeExponent ? -exponent : exponent;
    }
    while (i < end && text[i] == ' ') ++i;
    if (i != end) return std::nullopt;
    number.Finish();
    return number;
}

std::optional<long double> TryStrToFloat(const std::string& text)
{
    const auto number = ScanDecimalText(text, FormatSettings.DecimalSeparator);
    if (!number) return std::nullopt;
    return ToExtended(*number);
}

long double StrToFloat(const std::string& text)
{
    if (const auto value = TryStrToFloat(text)) return *value;
    throw EConvertError(Format(_("'%s' is not a valid floating point value"), {text}));
}

std::string FloatToStr(long double value)
{
    return FloatToStr(value, FormatSettings.DecimalSeparator);
}

std::string FloatToStr(long double value, char separator)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    const auto [digits, exponent] = RoundToDecimal(std::fabs(value));
    const auto count = static_cast<std::int64_t>(digits.size());
    std::string text = value < 0 ? "-" : "";
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-exponent), '0');
            text += digits;
        } else if (count <= exponent) {
            text += digits;
            text.append(static_cast<std::size_t>(exponent - count), '0');
        } else {
            text.append(digits, 0, static_cast<std::size_t>(exponent));
            text += separator;
            text.append(digits, static_cast<std::size_t>(exponent));
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text.append(digits, 1);
        }
        text += 'E';
        text += IntToStr(exponent - 1);
    }
    return text;
}

}  // namespace cuesmith
