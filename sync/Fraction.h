#pragma once

#include <cstdint>

namespace cuesmith {

// An exact rational number, such as the frame rate 24000/1001 or the ratio 25025/24000.
struct Fraction {
    std::int64_t Numerator = 0;
    std::int64_t Denominator = 1;

    double Value() const { return static_cast<double>(Numerator) / static_cast<double>(Denominator); }
    bool IsOne() const { return Numerator == Denominator && Denominator != 0; }
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

}  // namespace cuesmith
