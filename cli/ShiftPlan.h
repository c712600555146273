#pragma once

#include "cli/CommandLine.h"
#include "conversion/retiming/RateConversion.h"
#include "conversion/retiming/RetimePlan.h"

#include <optional>
#include <string>

namespace cuesmith {

// The re-timing that a Convert command line asks for, and its --rates read once.
struct ShiftPlan {
    RetimePlan Plan;
    std::optional<RateConversion> Rates;
};

// SHIFT (frames, a percentage or a time), --rates (RateConversion::OfRates: two decimal texts give
// the window's percentage, a fraction exactly OUT / IN, and the header line gets OUT) or --sync,
// with --from, --until and --fps. Throws UsageError for a shift that is none of these, and for
// rates that are not frame rates above zero or too precise for an exact conversion.
ShiftPlan PlanOf(const CommandLine& line);

// What --rate-percent prints for the rates, "%" included; throws UsageError as PlanOf.
std::string RatePercentOutput(const FrameRates& rates);

}  // namespace cuesmith
