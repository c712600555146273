#include "conversion/retiming/FrameMapping.h"

#include "conversion/retiming/ExactQuotient.h"
#include "runtime/Exceptions.h"

namespace cuesmith {

namespace {

std::uint64_t Magnitude(Int128 value)
{
    return static_cast<std::uint64_t>(value < 0 ? -value : value);
}

// numerator = Quotient * denominator + Remainder with 0 <= Remainder < denominator.
struct FloorDivision {
    Int128 Quotient;
    UInt128 Remainder;
};

FloorDivision DividedDown(Int128 numerator, std::uint64_t denominator)
{
    const Int128 divisor = denominator;
    Int128 quotient = numerator / divisor;
    Int128 remainder = numerator % divisor;
    if (remainder < 0) {
        quotient -= 1;
        remainder += divisor;
    }
    return {quotient, static_cast<UInt128>(remainder)};
}

}  // namespace

FrameMapping FrameMapping::Offset(std::int64_t frames)
{
    return FrameMapping(LinearMap{0, frames, false, 1, 1});
}

std::optional<FrameMapping> FrameMapping::Scale(const FrameRate& in, const FrameRate& out)
{
    const std::optional<PositiveFraction> scale = out.Over(in);
    if (!scale) return std::nullopt;
    return FrameMapping(LinearMap{0, 0, false, scale->Numerator(), scale->Denominator()});
}

std::optional<FrameMapping> FrameMapping::Sync(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d)
{
    if (a == c) return std::nullopt;
    // Differences of two 64-bit values need 65 bits with their sign, 64 without.
    Int128 rise = Int128{d} - b;
    Int128 run = Int128{c} - a;
    if (run < 0) {
        rise = -rise;
        run = -run;
    }
    return FrameMapping(LinearMap{a, b, rise < 0, Magnitude(rise), Magnitude(run)});
}

std::optional<FrameMapping> FrameMapping::Affine(const PositiveFraction& ratio, const FrameOffset& offset)
{
    constexpr std::uint64_t largestDenominator = std::uint64_t{1} << 63;
    if (ratio.Denominator() > largestDenominator || offset.Unit.Denominator() > largestDenominator) return std::nullopt;
    // Below 2^127: a count of at most 2^63 units of a numerator below 2^64.
    const Int128 offsetNumerator = Int128{offset.Count} * offset.Unit.Numerator();
    return FrameMapping(AffineMap{ratio.Numerator(), ratio.Denominator(), offsetNumerator, offset.Unit.Denominator()});
}

std::int64_t FrameMapping::AffineMap::Apply(std::int32_t frame) const
{
    // Each term split into its floor and a remainder; the remainders' sum over the common
    // denominator is rounded once with the whole, so that a tie goes to the even result.
    const FloorDivision scaled = DividedDown(RatioNumerator * frame, RatioDenominator);
    const FloorDivision shifted = DividedDown(OffsetNumerator, OffsetDenominator);
    const Int128 whole = scaled.Quotient + shifted.Quotient;
    const UInt128 rest = scaled.Remainder * OffsetDenominator + shifted.Remainder * RatioDenominator;
    const UInt128 common = UInt128{RatioDenominator} * OffsetDenominator;
    const Int128 result = whole + static_cast<Int128>(RoundedQuotient(rest, common, (whole & 1) != 0));
    if (result < INT64_MIN || result > INT64_MAX) throw EIntOverflow();
    return static_cast<std::int64_t>(result);
}

std::int64_t FrameMapping::LinearMap::Apply(std::int32_t frame) const
{
    const Int128 distance = Int128{frame} - From;
    const UInt128 product = UInt128{Magnitude(distance)} * Numerator;
    // The whole sum is rounded, so a tie goes to the even sum, not to the even distance moved.
    const UInt128 moved = RoundedQuotient(product, Denominator, (To & 1) != 0);
    // Anything of 2^64 or more is out of range whatever it is added to.
    if (moved >> 64 != 0) throw EIntOverflow();
    const Int128 signedMoved = (distance < 0) != Negative ? -static_cast<Int128>(moved) : static_cast<Int128>(moved);
    const Int128 result = To + signedMoved;
    if (result < INT64_MIN || result > INT64_MAX) throw EIntOverflow();
    return static_cast<std::int64_t>(result);
}

}  // namespace cuesmith
