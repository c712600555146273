#pragma once

#include "sync/ActivitySeries.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cuesmith {

// How many 10 ms steps later cues belong (earlier when negative), exactly: the alignment places
// them to a quarter of a step, where the top of a peak shows it.
struct StepOffset {
    static constexpr std::int64_t QuartersPerStep = 4;

    std::int64_t Quarters = 0;

    double Seconds() const { return static_cast<double>(Quarters) / QuartersPerStep / StepsPerSecond; }

    // The steps as a fraction in lowest terms, both sides written: "-250/1", "301/2", "-3/4".
    std::string StepsText() const;
    // StepsText's form read back, from any fraction of steps that is a whole number of quarters
    // ("-500/2" too); nothing for another text or a count of quarters beyond 64 bits.
    static std::optional<StepOffset> OfStepsText(std::string_view text);

    friend bool operator==(const StepOffset&, const StepOffset&) = default;
};

}  // namespace cuesmith
