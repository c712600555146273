#pragma once

#include <cstdint>
#include <vector>

namespace cuesmith {

// A non-negative integer of any size, with just what exact decimal <-> binary conversion needs.
class BigInteger {
public:
    BigInteger() = default;
    explicit BigInteger(std::uint64_t value);

    bool IsZero() const { return limbs_.empty(); }
    std::uint64_t BitLength() const;

    // *this = *this * factor + addend
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void MultiplyByPowerOfFive(std::uint64_t exponent);
    void MultiplyByPowerOfTen(std::uint64_t exponent);
    void ShiftLeft(std::uint64_t bits);

    // *this -= other; other must not exceed *this.
    void Subtract(const BigInteger& other);

    // Leaves the remainder in *this and returns the quotient, which must be below 2^64.
    std::uint64_t DivideBy(const BigInteger& divisor);

    // -1, 0 or 1 as a is less than, equal to or greater than b.
    friend int Compare(const BigInteger& a, const BigInteger& b);

private:
    void ShiftRightOne();
    void Trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

}  // namespace cuesmith
