#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace cuesmith {

// A shift text read once, so that a conversion can apply it to every frame number without reading
// it again. Its form is decided by its last character alone:
//   "250" "-12" "$10"   offset form: the whole text is an integer text, added to every frame number
//   "-4.096%" "1e3%"    percentage form: the text before the final "%" is a decimal text x, and every
//                       frame number is multiplied by x / 100 + 1
//   "" "%" "5%%" "1e3" "12a"   invalid: no frame number is changed
class ShiftRule {
public:
    explicit ShiftRule(const std::string& shiftText);

    bool IsValid() const { return form_ != Form::Invalid; }

    // The frames from First to Last, both included, whose new number does not wrap around: all of
    // them but those that an offset's 32-bit sum takes past either end.   "100" -> INT32_MIN .. INT32_MAX - 100
    struct Frames {
        std::int32_t First = INT32_MIN;
        std::int32_t Last = INT32_MAX;
    };
    Frames FramesWithoutWrap() const;

    // The new frame number, or nothing when the rule leaves the frame as it stands (an invalid
    // rule leaves every frame). An offset sum wraps around in 32 bits; a percentage product is
    // rounded to the nearest integer, ties to even, and throws EOverflow when it leaves the
    // extended range or EInvalidOp when the rounded value leaves the 64-bit range.
    std::optional<std::int64_t> Apply(std::int32_t frame) const
    {
        switch (form_) {
        case Form::Offset:
            return AddOffset(frame);
        case Form::Percentage:
            return Scale(frame);
        case Form::Invalid:
            break;
        }
        return std::nullopt;
    }

private:
    enum class Form { Invalid, Offset, Percentage };

    std::int32_t AddOffset(std::int32_t frame) const
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(frame) + static_cast<std::uint32_t>(offset_));
    }

    std::int64_t Scale(std::int32_t frame) const
    {
        const long double product = factor_ * static_cast<long double>(frame);
        // Exactly the products whose rounding to nearest, ties to even, lies in the 64-bit range;
        // a product that is not finite is outside too. Frame numbers up to the limit cannot leave
        // it, and comparing the integer is cheaper than comparing the product.
        const std::int64_t magnitude = frame < 0 ? -std::int64_t{frame} : frame;
        if (magnitude > inRangeLimit_ && !(product >= -0x1p63L && product < 0x1p63L - 0.5L)) ThrowOutOfRange(product);
        // The program never changes the rounding mode, so this rounds to nearest, ties to even,
        // and in one conversion, without switching the rounding mode as a cast would.
        return std::llrint(product);
    }

    // Throws EOverflow for a product outside the extended range, EInvalidOp for any other.
    [[noreturn]] static void ThrowOutOfRange(long double product);

    Form form_ = Form::Invalid;
    std::int32_t offset_ = 0;
    long double factor_ = 1;
    // The largest frame number magnitude whose product is sure to be in range (-1: none).
    std::int64_t inRangeLimit_ = -1;
};

}  // namespace cuesmith
