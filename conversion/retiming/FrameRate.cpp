#include "conversion/retiming/FrameRate.h"

#include "conversion/numbers/DecimalText.h"
#include "conversion/retiming/ExactQuotient.h"
#include "runtime/Exceptions.h"

#include <numeric>
#include <optional>

namespace cuesmith {

namespace {

constexpr std::uint64_t MaxValue = UINT64_MAX;

std::optional<std::uint64_t> ReadDigits(const std::string& digits)
{
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char byte : digits) {
        if (byte < '0' || byte > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(byte - '0');
        if (value > (MaxValue - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<std::uint64_t> PowerOfTen(std::int64_t exponent)
{
    std::uint64_t power = 1;
    for (std::int64_t i = 0; i < exponent; ++i) {
        if (power > MaxValue / 10) return std::nullopt;
        power *= 10;
    }
    return power;
}

FrameRate InLowestTerms(std::uint64_t numerator, std::uint64_t denominator)
{
    const std::uint64_t divisor = std::gcd(numerator, denominator);
    return {numerator / divisor, denominator / divisor};
}

[[noreturn]] void Refuse(const std::string& text, const char* reason)
{
    throw EConvertError("'" + text + "' " + reason);
}

FrameRate ReadFraction(const std::string& text)
{
    const std::size_t slash = text.find('/');
    const std::string numeratorText = text.substr(0, slash);
    const std::string denominatorText = text.substr(slash + 1);
    const auto digitsOnly = [](const std::string& part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digitsOnly(numeratorText) || !digitsOnly(denominatorText)) Refuse(text, "is not a frame rate");
    const auto numerator = ReadDigits(numeratorText);
    const auto denominator = ReadDigits(denominatorText);
    if (!numerator || !denominator) Refuse(text, "is too precise to be read exactly");
    if (*numerator == 0 || *denominator == 0) Refuse(text, "is not a frame rate above zero");
    return InLowestTerms(*numerator, *denominator);
}

FrameRate ReadDecimal(const std::string& text, char separator)
{
    const auto number = ScanDecimalText(text, separator);
    if (!number) Refuse(text, "is not a frame rate");
    if (number->Digits.empty() || number->Negative) Refuse(text, "is not a frame rate above zero");
    const auto digits = number->Sticky ? std::nullopt : ReadDigits(number->Digits);
    const auto power = PowerOfTen(number->Scale < 0 ? -number->Scale : number->Scale);
    if (!digits || !power) Refuse(text, "is too precise to be read exactly");
    if (number->Scale < 0) return InLowestTerms(*digits, *power);
    if (*digits > MaxValue / *power) Refuse(text, "is too precise to be read exactly");
    return {*digits * *power, 1};
}

}  // namespace

long double FrameRate::Value() const
{
    return static_cast<long double>(Numerator) / static_cast<long double>(Denominator);
}

long double RatePercent(const FrameRate& in, const FrameRate& out)
{
    const UInt128 outScaled = UInt128{out.Numerator} * in.Denominator;
    const UInt128 inScaled = UInt128{in.Numerator} * out.Denominator;
    const auto difference = static_cast<long double>(outScaled >= inScaled ? outScaled - inScaled : inScaled - outScaled);
    const long double percent = difference * 100 / static_cast<long double>(inScaled);
    return outScaled >= inScaled ? percent : -percent;
}

bool IsFractionText(const std::string& text)
{
    return text.find('/') != std::string::npos;
}

FrameRate ReadFrameRate(const std::string& text, char separator)
{
    return IsFractionText(text) ? ReadFraction(text) : ReadDecimal(text, separator);
}

}  // namespace cuesmith
