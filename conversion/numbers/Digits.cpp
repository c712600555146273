#include "conversion/numbers/Digits.h"

#include <charconv>

namespace cuesmith {

std::optional<std::uint64_t> ReadDigits(std::string_view digits)
{
    // from_chars also takes no sign, but it would stop at the first byte that is not a digit.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc()) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> PowerOfTen(std::int64_t exponent)
{
    if (exponent < 0) return std::nullopt;
    std::uint64_t power = 1;
    for (std::int64_t i = 0; i < exponent; ++i) {
        if (power > UINT64_MAX / 10) return std::nullopt;
        power *= 10;
    }
    return power;
}

}  // namespace cuesmith
