#pragma once

#include "cli/CommandLine.h"
#include "conversion/retiming/RetimePlan.h"

#include <string>

namespace cuesmith {

// The re-timing that a Convert command line asks for: SHIFT (frames, a percentage or a time),
// --rates or --sync, with --from, --until and --fps.
//   --rates of two decimal texts    the percentage of RatePercentText, as the window computes it
//   --rates with a fraction         exactly OUT / IN
// A rate conversion gives the header line OUT's value, written with "." whatever the locale.
// Throws UsageError for a shift that is none of these, and for rates that are not frame rates
// above zero.
RetimePlan PlanOf(const CommandLine& line);

// What --rate-percent prints for the rates, "%" included.
std::string RatePercentOutput(const FrameRates& rates);

// The value of the input rate of --rates, which a header line's rate is compared with.
long double InputRateOf(const FrameRates& rates);

}  // namespace cuesmith
