/*
 * Reads a shift text once into a form and the numbers that Apply needs. A percentage text stores
 * the factor x / 100 + 1, plus a frame-magnitude limit below which Scale may skip its range test.
 * An offset text stores the integer. FramesWithoutWrap reports which 32-bit frames an offset moves
 * without wrapping.
 */
#include "conversion/retiming/ShiftRule.h"

#include "conversion/numbers/DecimalText.h"
#include "conversion/numbers/IntegerText.h"
#include "runtime/Exceptions.h"

#include <cmath>

namespace cuesmith {

ShiftRule::ShiftRule(const std::string& shiftText)
{
    if (!shiftText.empty() && shiftText.back() == '%') {
        if (const auto percent = TryStrToFloat(shiftText.substr(0, shiftText.size() - 1))) {
            // The division and the addition are rounded separately in long double: "-4.096%" gives
            // -0.04096, then 0.95904.
            factor_ = *percent / 100;
            factor_ = factor_ + 1;
            form_ = Form::Percentage;
            // Below 2^62 in magnitude, a product is in range whatever its rounding.
            constexpr long double AllFrames = 0x1p31L;
            const long double magnitude = std::fabs(factor_);
            // 2^31 bounds every int32 magnitude. When even that product stays below 2^62, every
            // frame is exempt from the test. Otherwise the limit is 2^62 / |factor|: "1e12%" gives
            // 461168601. An infinite or NaN factor keeps -1, so every frame is tested.
            if (magnitude * AllFrames < 0x1p62L) {
                inRangeLimit_ = static_cast<std::int64_t>(AllFrames);
            } else if (std::isfinite(magnitude)) {
                inRangeLimit_ = static_cast<std::int64_t>(0x1p62L / magnitude);
            }
        }
    } else if (const auto offset = TryStrToInt(shiftText)) {
        offset_ = *offset;
        form_ = Form::Offset;
    }
}

ShiftRule::Frames ShiftRule::FramesWithoutWrap() const
{
    if (form_ != Form::Offset) return {};
    // A positive offset wraps only the top frames: "100" keeps INT32_MIN .. INT32_MAX - 100. A
    // negative offset of -100 keeps INT32_MIN + 100 .. INT32_MAX.
    if (offset_ >= 0) return {INT32_MIN, static_cast<std::int32_t>(INT32_MAX - offset_)};
    return {static_cast<std::int32_t>(INT32_MIN - offset_), INT32_MAX};
}

void ShiftRule::ThrowOutOfRange(long double product)
{
    // Infinity or NaN becomes EOverflow; a finite product outside the 64-bit range becomes
    // EInvalidOp.
    if (!std::isfinite(product)) throw EOverflow();
    throw EInvalidOp();
}

}  // namespace cuesmith
