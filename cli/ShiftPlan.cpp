#include "cli/ShiftPlan.h"

#include "conversion/numbers/DecimalText.h"
#include "conversion/retiming/FrameMapping.h"
#include "conversion/retiming/RatePercent.h"
#include "conversion/retiming/ShiftRule.h"
#include "conversion/retiming/TimeText.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"

#include <utility>

namespace cuesmith {

namespace {

bool BothDecimal(const FrameRates& rates)
{
    return !IsFractionText(rates.In) && !IsFractionText(rates.Out);
}

// The percentage of two decimal rates, exactly as the window computes it.
std::string DecimalRatePercent(const FrameRates& rates, const std::string& option)
{
    std::string percent;
    try {
        percent = RatePercentText(rates.In, rates.Out);
    } catch (const Exception& failure) {
        throw UsageError(option + ": " + failure.what());
    }
    for (const std::string* rate : {&rates.In, &rates.Out}) {
        if (!(StrToFloat(*rate) > 0)) throw UsageError(option + ": '" + *rate + "' is not a frame rate above zero");
    }
    return percent;
}

std::pair<FrameRate, FrameRate> ExactRates(const FrameRates& rates, const std::string& option)
{
    try {
        return {ReadFrameRate(rates.In, FormatSettings.DecimalSeparator),
                ReadFrameRate(rates.Out, FormatSettings.DecimalSeparator)};
    } catch (const EConvertError& error) {
        throw UsageError(option + ": " + error.what());
    }
}

RetimePlan RateConversionOf(const FrameRates& rates)
{
    if (BothDecimal(rates)) {
        RetimePlan plan(FrameMapping(ShiftRule(DecimalRatePercent(rates, "--rates"))));
        plan.HeaderRateText = FloatToStr(StrToFloat(rates.Out), '.');
        return plan;
    }
    const auto [in, out] = ExactRates(rates, "--rates");
    const auto scale = FrameMapping::Scale(in, out);
    if (!scale) throw UsageError("--rates: " + rates.In + " and " + rates.Out + " are too precise for an exact conversion");
    RetimePlan plan(*scale);
    plan.HeaderRateText = FloatToStr(out.Value(), '.');
    return plan;
}

RetimePlan ShiftOf(const CommandLine& line)
{
    if (line.Sync) return RetimePlan(*line.Sync);
    if (line.Rates) return RateConversionOf(*line.Rates);
    const ShiftRule rule(line.ShiftText);
    if (rule.IsValid()) return RetimePlan(FrameMapping(rule));
    if (const auto time = ReadTime(line.ShiftText)) return RetimePlan(*time);
    throw UsageError("'" + line.ShiftText +
                     "' is not a valid shift: give a whole number of frames (25, -12) or a percentage (-4" +
                     FormatSettings.DecimalSeparator + "096%)");
}

}  // namespace

RetimePlan PlanOf(const CommandLine& line)
{
    RetimePlan plan = ShiftOf(line);
    plan.From = line.From;
    plan.Until = line.Until;
    plan.Rate = line.Fps;
    return plan;
}

std::string RatePercentOutput(const FrameRates& rates)
{
    if (BothDecimal(rates)) return DecimalRatePercent(rates, "--rate-percent");
    const auto [in, out] = ExactRates(rates, "--rate-percent");
    return FloatToStr(RatePercent(in, out)) + "%";
}

long double InputRateOf(const FrameRates& rates)
{
    if (BothDecimal(rates)) return StrToFloat(rates.In);
    return ReadFrameRate(rates.In, FormatSettings.DecimalSeparator).Value();
}

}  // namespace cuesmith
