#pragma once

#include <string>

namespace cuesmith {

// True when the shift text is usable: "0" "250" "$10" "12%" "-3.5%" "5 %" -> true;
// "" "%" "5%%" "1e3" "12a" -> false.
bool IsValidShift(const std::string& shiftText);

// The new body of one tag: the shifted frame number, or the body unchanged when the shift text or
// the body is not a number. With "250": "100" -> "350", "-3" -> "247", "007" -> "257", "y:i" -> "y:i".
// Floating-point failures of a percentage (EOverflow, EInvalidOp) reach the caller.
std::string ApplyShift(const std::string& shiftText, const std::string& tagBody);

}  // namespace cuesmith
