#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cuesmith {

// The digits "0" to "9" and no other byte, whatever the locale.
constexpr bool IsDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

// A text of digits only as its value:   "0042" -> 42     "" "4a" "-1" "18446744073709551616" -> nothing
std::optional<std::uint64_t> ReadDigits(std::string_view digits);

// 10^exponent:   0 -> 1     19 -> 10^19     20 (beyond 64 bits) or negative -> nothing
std::optional<std::uint64_t> PowerOfTen(std::int64_t exponent);

}  // namespace cuesmith
