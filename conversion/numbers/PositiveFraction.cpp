/*
 * Makes exact positive fractions. Times and Over multiply sides into 128-bit products so that no
 * bits are lost before Of reduces them by their greatest common divisor. Of refuses only a zero
 * side, or a side that still needs more than 64 bits after reduction.
 */
#include "conversion/numbers/PositiveFraction.h"

#include <utility>

namespace cuesmith {

std::optional<PositiveFraction> PositiveFraction::Of(UInt128 numerator, UInt128 denominator)
{
    if (numerator == 0 || denominator == 0) return std::nullopt;
    // std::gcd takes no 128-bit integers in standard C++.
    UInt128 common = numerator;
    // Euclid's algorithm: for 50 and 100, (common, rest) goes (50,100), (100,50), (50,0), so
    // common ends as 50.
    for (UInt128 rest = denominator; rest != 0;) common = std::exchange(rest, common % rest);
    numerator /= common;
    denominator /= common;
    // The check comes after reduction, so a product whose sides share a large factor can still
    // fit.
    if (numerator > UINT64_MAX || denominator > UINT64_MAX) return std::nullopt;
    return PositiveFraction(static_cast<std::uint64_t>(numerator), static_cast<std::uint64_t>(denominator));
}

long double PositiveFraction::Value() const
{
    // Each 64-bit side converts exactly into the 64-bit significand, so the division rounds only
    // once.
    return static_cast<long double>(numerator_) / static_cast<long double>(denominator_);
}

std::optional<PositiveFraction> PositiveFraction::Times(const PositiveFraction& other) const
{
    return Of(UInt128{numerator_} * other.numerator_, UInt128{denominator_} * other.denominator_);
}

std::optional<PositiveFraction> PositiveFraction::Over(const PositiveFraction& other) const
{
    // Dividing multiplies crosswise. Neither operand has a zero side, so Of never refuses for zero
    // here.
    return Of(UInt128{numerator_} * other.denominator_, UInt128{denominator_} * other.numerator_);
}

std::string PositiveFraction::FractionText() const
{
    return std::to_string(numerator_) + "/" + std::to_string(denominator_);
}

std::string PositiveFraction::ShortText() const
{
    return denominator_ == 1 ? std::to_string(numerator_) : FractionText();
}

}  // namespace cuesmith
