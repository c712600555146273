#pragma once

#include "conversion/retiming/ExactQuotient.h"
#include "conversion/retiming/FrameOffset.h"
#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/ShiftRule.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace cuesmith {

// How a conversion re-times each frame number, applied by one call:
//   a shift rule                 "25" adds with 32-bit wrap-around, "-4.096%" scales in extended
//   Offset(38)                   adds exactly: a time offset, already in frames
//   Scale(25, 24000/1001)        f * OUT / IN
//   Sync(A, B, C, D)             B + (f - A) * (D - B) / (C - A): A comes at B and C at D
//   Affine(960/1001, -75 x 1/2)  960/1001 * f - 37.5: a ratio and an offset that keeps its fraction
// The last four are exact: rounded half to even once, in the 64-bit range.
class FrameMapping {
public:
    // A shift rule, applied as ShiftRule::Apply does (an invalid one leaves every frame).
    FrameMapping(const ShiftRule& rule) : form_(rule) {}

    static FrameMapping Offset(std::int64_t frames);

    // Nothing when OUT / IN in lowest terms needs more than 64 bits on either side.
    static std::optional<FrameMapping> Scale(const FrameRate& in, const FrameRate& out);

    // Nothing when a == c.
    static std::optional<FrameMapping> Sync(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);

    // f -> ratio * f + offset. Nothing when the denominator of the ratio or of the offset's unit is
    // above 2^63.
    static std::optional<FrameMapping> Affine(const PositiveFraction& ratio, const FrameOffset& offset);

    // The new frame number, or nothing when the frame is left as it stands: as ShiftRule::Apply
    // for a shift rule; the exact forms throw EIntOverflow when the result leaves the 64-bit range.
    std::optional<std::int64_t> Apply(std::int32_t frame) const
    {
        if (const auto* rule = std::get_if<ShiftRule>(&form_)) return rule->Apply(frame);
        if (const auto* linear = std::get_if<LinearMap>(&form_)) return linear->Apply(frame);
        return std::get<AffineMap>(form_).Apply(frame);
    }

    // As ShiftRule::FramesWithoutWrap for a shift rule; every frame for the exact forms.
    ShiftRule::Frames FramesWithoutWrap() const
    {
        if (const auto* rule = std::get_if<ShiftRule>(&form_)) return rule->FramesWithoutWrap();
        return {};
    }

private:
    // f -> To + (f - From) * (-1 if Negative) * Numerator / Denominator
    struct LinearMap {
        std::int64_t From = 0;
        std::int64_t To = 0;
        bool Negative = false;
        std::uint64_t Numerator = 1;
        std::uint64_t Denominator = 1;

        std::int64_t Apply(std::int32_t frame) const;
    };

    // f -> RatioNumerator / RatioDenominator * f + OffsetNumerator / OffsetDenominator, the
    // denominators above 0 and at most 2^63, so that their product and the sum of the two
    // remainders over it fit 127 bits.
    struct AffineMap {
        Int128 RatioNumerator = 1;
        std::uint64_t RatioDenominator = 1;
        Int128 OffsetNumerator = 0;
        std::uint64_t OffsetDenominator = 1;

        std::int64_t Apply(std::int32_t frame) const;
    };

    explicit FrameMapping(const LinearMap& map) : form_(map) {}
    explicit FrameMapping(const AffineMap& map) : form_(map) {}

    std::variant<ShiftRule, LinearMap, AffineMap> form_;
};

}  // namespace cuesmith
