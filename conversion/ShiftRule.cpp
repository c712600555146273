#include "ShiftRule.h"

#include "DecimalText.h"
#include "Exceptions.h"
#include "IntegerText.h"

#include <cmath>

namespace cuesmith {

ShiftRule::ShiftRule(const std::string& shiftText)
{
    if (!shiftText.empty() && shiftText.back() == '%') {
        if (const auto percent = TryStrToFloat(shiftText.substr(0, shiftText.size() - 1))) {
            factor_ = *percent / 100;
            factor_ = factor_ + 1;
            form_ = Form::Percentage;
        }
    } else if (const auto offset = TryStrToInt(shiftText)) {
        offset_ = *offset;
        form_ = Form::Offset;
    }
}

std::int64_t ShiftRule::Scale(std::int32_t frame) const
{
    const long double product = factor_ * static_cast<long double>(frame);
    if (!std::isfinite(product)) throw EOverflow();
    // The program never changes the rounding mode, so this rounds to nearest, ties to even. rint
    // is one instruction; nearbyint saves and restores the floating-point state on every call,
    // which made it most of the cost of a percentage conversion.
    const long double rounded = std::rint(product);
    if (!(rounded >= -0x1p63L && rounded < 0x1p63L)) throw EInvalidOp();
    return static_cast<std::int64_t>(rounded);
}

}  // namespace cuesmith
