/*
 * Entry points for shifting one tag at a time: each call builds a new ShiftRule. ApplyShift keeps
 * the body when it is not an integer or when the rule leaves the frame unchanged.
 */
#include "conversion/retiming/ShiftText.h"

#include "conversion/numbers/IntegerText.h"
#include "conversion/retiming/ShiftRule.h"

namespace cuesmith {

bool IsValidShift(const std::string& shiftText)
{
    return ShiftRule(shiftText).IsValid();
}

std::string ApplyShift(const std::string& shiftText, const std::string& tagBody)
{
    const ShiftRule rule(shiftText);
    const auto frame = TryStrToInt(tagBody);
    const auto shifted = frame ? rule.Apply(*frame) : std::nullopt;
    return shifted ? IntToStr(*shifted) : tagBody;
}

}  // namespace cuesmith
