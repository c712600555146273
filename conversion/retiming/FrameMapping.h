#pragma once

#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/ShiftRule.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace cuesmith {

// How a conversion re-times each frame number, applied by one call:
//   a shift rule             "25" adds with 32-bit wrap-around, "-4.096%" scales in extended
//   Offset(38)               adds exactly: a time offset, already in frames
//   Scale(25, 24000/1001)    f * OUT / IN
//   Sync(A, B, C, D)         B + (f - A) * (D - B) / (C - A): A comes at B and C at D
// The last three are one exact linear map: rounded half to even once, in the 64-bit range.
class FrameMapping {
public:
    // A shift rule, applied as ShiftRule::Apply does (an invalid one leaves every frame).
    FrameMapping(const ShiftRule& rule) : form_(rule) {}

    static FrameMapping Offset(std::int64_t frames);

    // Nothing when OUT / IN in lowest terms needs more than 64 bits on either side.
    static std::optional<FrameMapping> Scale(const FrameRate& in, const FrameRate& out);

    // Nothing when a == c.
    static std::optional<FrameMapping> Sync(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);

    // The new frame number, or nothing when the frame is left as it stands: as ShiftRule::Apply
    // for a shift rule; the exact forms throw EIntOverflow when the result leaves the 64-bit range.
    std::optional<std::int64_t> Apply(std::int32_t frame) const
    {
        if (const auto* rule = std::get_if<ShiftRule>(&form_)) return rule->Apply(frame);
        return std::get<LinearMap>(form_).Apply(frame);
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

    explicit FrameMapping(const LinearMap& map) : form_(map) {}

    std::variant<ShiftRule, LinearMap> form_;
};

}  // namespace cuesmith
