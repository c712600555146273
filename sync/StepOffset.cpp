/*
 * Writes a quarter-step offset as a reduced fraction of steps and reads such fractions back,
 * scaling in 128 bits so that nothing overflows before the range check.
 */
#include "sync/StepOffset.h"

#include "conversion/numbers/WideIntegers.h"

#include <charconv>
#include <numeric>

namespace cuesmith {

namespace {

// The whole text must be a base-10 integer: from_chars refuses a leading '+' or spaces, and
// trailing characters fail the end check.
std::optional<std::int64_t> WholeNumber(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string StepOffset::StepsText() const
{
    // The magnitude unsigned, so that the most negative count has one too.
    const std::uint64_t magnitude = Quarters < 0 ? 0 - static_cast<std::uint64_t>(Quarters) : static_cast<std::uint64_t>(Quarters);
    // Both sides are divided by their gcd with 4: Quarters -6 gives gcd 2, so "-3/2"; Quarters 0
    // gives gcd 4, so "0/1".
    const auto common = static_cast<std::int64_t>(std::gcd(magnitude, std::uint64_t{QuartersPerStep}));
    return std::to_string(Quarters / common) + "/" + std::to_string(QuartersPerStep / common);
}

std::optional<StepOffset> StepOffset::OfStepsText(std::string_view text)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::optional<std::int64_t> numerator = WholeNumber(text.substr(0, slash));
    const std::optional<std::int64_t> denominator = WholeNumber(text.substr(slash + 1));
    if (!numerator || !denominator || *denominator <= 0) return std::nullopt;
    const Int128 scaled = Int128{*numerator} * QuartersPerStep;
    // "1/8" scales to 4/8, which leaves a remainder and is refused; "-500/2" gives -1000 quarters.
    if (scaled % *denominator != 0) return std::nullopt;
    const Int128 quarters = scaled / *denominator;
    if (quarters < INT64_MIN || quarters > INT64_MAX) return std::nullopt;
    return StepOffset{static_cast<std::int64_t>(quarters)};
}

}  // namespace cuesmith
