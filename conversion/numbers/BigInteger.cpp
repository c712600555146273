/*
 * Implements a non-negative integer of any size as 32-bit limbs, least significant first, with
 * just the arithmetic that exact decimal-binary conversion needs. Multiplying by a power of ten is
 * a power of five followed by a left shift. DivideBy does binary long division with ShiftLeft,
 * Compare, Subtract and ShiftRightOne. Operations that can leave high zero limbs end with Trim, so
 * Compare can decide by limb count first.
 */
#include "conversion/numbers/BigInteger.h"

#include <bit>

namespace cuesmith {

BigInteger::BigInteger(std::uint64_t value)
{
    // Zero leaves no limbs, which is what IsZero tests; 2^32 + 5 gives limbs {5, 1}.
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

std::uint64_t BigInteger::BitLength() const
{
    if (limbs_.empty()) return 0;
    // Limbs {5, 1} give 32 * 1 + bit_width(1) = 33 bits.
    return 32 * (limbs_.size() - 1) + static_cast<std::uint64_t>(std::bit_width(limbs_.back()));
}

void BigInteger::MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        // The sum fits in 64 bits, since (2^32 - 1)^2 + 2^32 - 1 < 2^64, and its high half becomes
        // the next carry.
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A zero factor turns every limb to zero, and Trim removes them.
    Trim();
}

void BigInteger::MultiplyByPowerOfFive(std::uint64_t exponent)
{
    constexpr std::uint32_t FiveToThe13 = 1220703125;  // the largest power of five in 32 bits
    // Exponent 27 gives two multiplications by 5^13, then rest = 5.
    for (; exponent >= 13; exponent -= 13) MultiplyAdd(FiveToThe13, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    MultiplyAdd(rest, 0);
}

void BigInteger::MultiplyByPowerOfTen(std::uint64_t exponent)
{
    MultiplyByPowerOfFive(exponent);
    // 10^n = 5^n * 2^n.
    ShiftLeft(exponent);
}

void BigInteger::ShiftLeft(std::uint64_t bits)
{
    if (limbs_.empty()) return;
    const std::size_t limbShift = static_cast<std::size_t>(bits / 32);
    const unsigned bitShift = static_cast<unsigned>(bits % 32);
    if (bitShift != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - bitShift);
            limb = (limb << bitShift) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    // Whole limbs enter as low zero limbs after the bit shift.
    limbs_.insert(limbs_.begin(), limbShift, 0);
}

void BigInteger::ShiftRightOne()
{
    std::uint32_t carry = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const std::uint32_t next = limbs_[i] << 31;
        limbs_[i] = (limbs_[i] >> 1) | carry;
        carry = next;
    }
    Trim();
}

void BigInteger::Subtract(const BigInteger& other)
{
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t subtrahend = static_cast<std::uint64_t>(i < other.limbs_.size() ? other.limbs_[i] : 0) + borrow;
        // Past other's limbs with no borrow left, the higher limbs stay as they are.
        if (subtrahend == 0 && i >= other.limbs_.size()) break;
        borrow = limbs_[i] < subtrahend ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - subtrahend);
    }
    Trim();
}

std::uint64_t BigInteger::DivideBy(const BigInteger& divisor)
{
    if (Compare(*this, divisor) < 0) return 0;
    // Binary long division: the quotient has at most 64 bits, so at most 65 trial subtractions.
    std::uint64_t shift = BitLength() - divisor.BitLength();
    BigInteger shifted = divisor;
    shifted.ShiftLeft(shift);
    std::uint64_t quotient = 0;
    // Quotient bits are tried from shift down to 0. For 13 / 3, bit lengths 4 and 2 give shift 2.
    // 12 fits, leaving 1 and setting bit 2; 6 and 3 do not fit. The quotient is 4 and the
    // remainder 1.
    for (;; --shift) {
        if (Compare(*this, shifted) >= 0) {
            Subtract(shifted);
            quotient |= std::uint64_t{1} << shift;
        }
        // Tested before the decrement, because shift is unsigned.
        if (shift == 0) break;
        shifted.ShiftRightOne();
    }
    return quotient;
}

int Compare(const BigInteger& a, const BigInteger& b)
{
    // A longer number is larger, which holds because there are no leading zero limbs.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

void BigInteger::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

}  // namespace cuesmith
