#pragma once

#include <cstdint>
#include <numeric>

namespace cuesmith {

// An exact rational number, such as the frame rate 24000/1001 or the ratio 25025/24000.
struct Fraction {
    std::int64_t Numerator = 0;
    std::int64_t Denominator = 1;

    double Value() const { return static_cast<double>(Numerator) / static_cast<double>(Denominator); }
    bool IsOne() const { return Numerator == Denominator && Denominator != 0; }
    // In lowest terms, so that 50/50 is 1/1; the denominator keeps its sign.
    Fraction Reduced() const
    {
        const std::int64_t common = std::gcd(Numerator, Denominator);
        return common == 0 ? *this : Fraction{Numerator / common, Denominator / common};
    }
    // Equal in value: 25025/24000 is 1001/960.
    friend bool operator==(const Fraction& a, const Fraction& b)
    {
        const Fraction x = a.Reduced(), y = b.Reduced();
        return x.Numerator == y.Numerator && x.Denominator == y.Denominator;
    }
};

}  // namespace cuesmith
