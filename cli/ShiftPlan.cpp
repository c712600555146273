#include "cli/ShiftPlan.h"

#include "conversion/retiming/FrameMapping.h"
#include "conversion/retiming/ShiftRule.h"
#include "conversion/retiming/TimeText.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"

#include <utility>

namespace cuesmith {

namespace {

RateConversion RateConversionOf(const FrameRates& rates, const std::string& option)
{
    try {
        return RateConversion::OfRates(rates.In, rates.Out);
    } catch (const Exception& failure) {
        throw UsageError(option + ": " + failure.what());
    }
}

RetimePlan ShiftOf(const CommandLine& line, const std::optional<RateConversion>& rates)
{
    if (line.Sync) return RetimePlan(*line.Sync);
    if (rates) {
        if (!rates->Mapping()) {
            throw UsageError("--rates: " + line.Rates->In + " and " + line.Rates->Out + " are too precise for an exact conversion");
        }
        RetimePlan plan(*rates->Mapping());
        plan.HeaderRateText = rates->HeaderRateText();
        return plan;
    }
    const ShiftRule rule(line.ShiftText);
    if (rule.IsValid()) return RetimePlan(FrameMapping(rule));
    if (const auto time = ReadTime(line.ShiftText)) return RetimePlan(*time);
    throw UsageError("'" + line.ShiftText +
                     "' is not a valid shift: give a whole number of frames (25, -12) or a percentage (-4" +
                     FormatSettings.DecimalSeparator + "096%)");
}

}  // namespace

ShiftPlan PlanOf(const CommandLine& line)
{
    std::optional<RateConversion> rates;
    if (line.Rates) rates = RateConversionOf(*line.Rates, "--rates");
    RetimePlan plan = ShiftOf(line, rates);
    plan.From = line.From;
    plan.Until = line.Until;
    plan.Rate = line.Fps;
    return {std::move(plan), std::move(rates)};
}

std::string RatePercentOutput(const FrameRates& rates)
{
    return RateConversionOf(rates, "--rate-percent").PercentText();
}

}  // namespace cuesmith
