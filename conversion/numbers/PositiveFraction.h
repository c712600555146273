#pragma once

#include "conversion/numbers/WideIntegers.h"

#include <cstdint>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>

namespace cuesmith {

// An exact fraction above zero in lowest terms, each side from 1 to 2^64 - 1: a frame rate
// (24000/1001 frames a second) or a ratio of two (960/1001). Lowest terms make equal values equal
// fractions: 50/50 is 1/1.
class PositiveFraction {
public:
    // 1/1
    constexpr PositiveFraction() = default;

    // numerator / denominator in lowest terms: {50, 2} is 25/1. Throws std::invalid_argument for a
    // side of 0, which callers rule out first (Of answers nothing for it instead).
    constexpr PositiveFraction(std::uint64_t numerator, std::uint64_t denominator)
    {
        if (numerator == 0 || denominator == 0) throw std::invalid_argument("a fraction above zero has no side of 0");
        const std::uint64_t common = std::gcd(numerator, denominator);
        numerator_ = numerator / common;
        denominator_ = denominator / common;
    }

    // numerator / denominator in lowest terms; nothing when either is 0 or a side in lowest terms
    // needs more than 64 bits.
    static std::optional<PositiveFraction> Of(UInt128 numerator, UInt128 denominator);

    constexpr std::uint64_t Numerator() const { return numerator_; }
    constexpr std::uint64_t Denominator() const { return denominator_; }

    // The value rounded once to extended.
    long double Value() const;

    constexpr bool IsOne() const { return numerator_ == 1 && denominator_ == 1; }

    // this * other and this / other, exactly; nothing when a side of the result needs more than 64 bits.
    std::optional<PositiveFraction> Times(const PositiveFraction& other) const;
    std::optional<PositiveFraction> Over(const PositiveFraction& other) const;

    // Both sides, whatever the denominator: "24000/1001", "25/1".
    std::string FractionText() const;
    // A whole number without its denominator: "24000/1001", "25".
    std::string ShortText() const;

    friend constexpr bool operator==(const PositiveFraction&, const PositiveFraction&) = default;

private:
    std::uint64_t numerator_ = 1;
    std::uint64_t denominator_ = 1;
};

}  // namespace cuesmith
