#pragma once

#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/ShiftRule.h"

#include <cstdint>
#include <optional>

namespace cuesmith {

// How a conversion re-times each frame number, applied by one call:
//   a shift rule             "25" adds with 32-bit wrap-around, "-4.096%" scales in extended
//   Offset(38)               adds exactly: a time offset, already in frames
//   Scale(25, 24000/1001)    f * OUT / IN
//   Sync(A, B, C, D)         B + (f - A) * (D - B) / (C - A): A comes at B and C at D
// The last three are exact: rounded half to even once, in the 64-bit range.
class FrameMapping {
public:
    // A shift rule, applied as ShiftRule::Apply does (an invalid one leaves every frame).
    FrameMapping(const ShiftRule& rule) : rule_(rule) {}

    static FrameMapping Offset(std::int64_t frames);

    // Nothing when OUT / IN in lowest terms needs more than 64 bits on either side.
    static std::optional<FrameMapping> Scale(const FrameRate& in, const FrameRate& out);

    // Nothing when a == c.
    static std::optional<FrameMapping> Sync(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);

    // The new frame number, or nothing when the frame is left as it stands: as ShiftRule::Apply
    // for a shift rule; the exact forms throw EIntOverflow when the result leaves the 64-bit range.
    std::optional<std::int64_t> Apply(std::int32_t frame) const
    {
        if (exact_) return ApplyExact(frame);
        return rule_.Apply(frame);
    }

private:
    FrameMapping(std::int64_t from, std::int64_t to, bool negative, std::uint64_t numerator, std::uint64_t denominator);

    std::int64_t ApplyExact(std::int32_t frame) const;

    bool exact_ = false;
    ShiftRule rule_;
    // f -> to_ + (f - from_) * (-1 if negative_) * numerator_ / denominator_
    std::int64_t from_ = 0;
    std::int64_t to_ = 0;
    bool negative_ = false;
    std::uint64_t numerator_ = 1;
    std::uint64_t denominator_ = 1;
};

}  // namespace cuesmith
