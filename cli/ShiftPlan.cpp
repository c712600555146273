/*
 * Turns a command line into a RetimePlan. --sync takes precedence, then --rates, then the SHIFT
 * text, which is read first as a frame or percentage rule and then as a time. --from, --until and
 * --fps are then copied onto whichever plan was chosen. Rate parsing failures are rethrown as
 * usage errors prefixed with the option that gave the rates.
 */
#include "cli/ShiftPlan.h"

#include "conversion/retiming/FrameMapping.h"
#include "conversion/retiming/ShiftRule.h"
#include "conversion/retiming/TimeText.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"
#include "runtime/Translation.h"

#include <utility>

namespace cuesmith {

namespace {

RateConversion RateConversionOf(const FrameRates& rates, const std::string& option)
{
    try {
        return RateConversion::OfRates(rates.In, rates.Out);
    } catch (const Exception& failure) {
        // Gives messages such as "--rates: ..." so the user sees which option's rates were
        // rejected.
        throw UsageError(option + ": " + failure.what());
    }
}

RetimePlan ShiftOf(const CommandLine& line, const std::optional<RateConversion>& rates)
{
    if (line.Sync) return RetimePlan(*line.Sync);
    if (rates) {
        // A conversion with no exact mapping is refused rather than approximated.
        if (!rates->Mapping()) {
            throw UsageError(Format(_("--rates: %s and %s are too precise for an exact conversion"), {line.Rates->In, line.Rates->Out}));
        }
        RetimePlan plan(*rates->Mapping());
        // Keeps the rate text for the header line, so the header can be rewritten with OUT.
        plan.HeaderRateText = rates->HeaderRateText();
        return plan;
    }
    const ShiftRule rule(line.ShiftText);
    // The rule is tried before the time, so "25" means 25 frames and is never read as a time.
    if (rule.IsValid()) return RetimePlan(FrameMapping(rule));
    if (const auto time = ReadTime(line.ShiftText)) return RetimePlan(*time);
    // The example uses the locale's separator, giving "-4,096%" under a comma locale; "%%" stands
    // for a literal percent sign in the message.
    throw UsageError(Format(_("'%s' is not a valid shift: give a whole number of frames (25, -12) or a percentage (-4%s096%%)"),
                            {line.ShiftText, std::string(1, FormatSettings.DecimalSeparator)}));
}

}  // namespace

ShiftPlan PlanOf(const CommandLine& line)
{
    std::optional<RateConversion> rates;
    if (line.Rates) rates = RateConversionOf(*line.Rates, "--rates");
    RetimePlan plan = ShiftOf(line, rates);
    plan.From = line.From;
    plan.Until = line.Until;
    // An --fps rate overrides any header rate the conversion might otherwise take.
    plan.Rate = line.Fps;
    return {std::move(plan), std::move(rates)};
}

std::string RatePercentOutput(const FrameRates& rates)
{
    return RateConversionOf(rates, "--rate-percent").PercentText();
}

}  // namespace cuesmith
