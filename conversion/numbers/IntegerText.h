#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cuesmith {

// Reads an integer text (the grammar is IntegerTextScanner's):
//   TryStrToInt(" -42") -> -42     TryStrToInt("$FFFFFFFF") -> -1     TryStrToInt("5 ") -> nothing
std::optional<std::int32_t> TryStrToInt(const std::string& text);

// As TryStrToInt; a text that is not a number throws EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

// Plain decimal: "-" for negative values, no "+", no leading zeros.
std::string IntToStr(std::int64_t value);

}  // namespace cuesmith
