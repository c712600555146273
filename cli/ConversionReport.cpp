#include "cli/ConversionReport.h"

#include "conversion/numbers/DecimalText.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"

#include <cstdint>
#include <optional>

namespace cuesmith {

namespace {

// "1 tag", "2 tags".
std::string Counted(std::uint64_t count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::vector<std::string> WarningsOf(const ConversionResult& result)
{
    std::vector<std::string> warnings;
    const TagCounts& counts = result.Counts;
    const TextFindings& findings = result.Findings;
    if (counts.FrameNumbers == 0 && counts.BeyondRange == 0 && !result.Header) {
        warnings.emplace_back("no frame numbers in braces; copied unchanged (is it a MicroDVD file?)");
    }
    if (findings.StartsBeforeZero > 0) {
        const std::string line = std::to_string(findings.FirstStartBeforeZeroLine);
        warnings.push_back(findings.StartsBeforeZero == 1
                               ? "1 subtitle now starts before frame 0 (at line " + line + ")"
                               : std::to_string(findings.StartsBeforeZero) + " subtitles now start before frame 0 (the first at line " + line + ")");
    }
    if (counts.Wrapped > 0) {
        warnings.push_back(Counted(counts.Wrapped, "frame number", "frame numbers") + " wrapped around at 32 bits");
    }
    if (counts.BeyondRange > 0) {
        warnings.push_back(counts.BeyondRange == 1 ? "1 frame number beyond 32 bits was left as it was"
                                                   : std::to_string(counts.BeyondRange) + " frame numbers beyond 32 bits were left as they were");
    }
    if (result.LinesNotCopied > 0) {
        const std::string lines = result.LinesNotCopied == 1 ? "the line after it was"
                                                             : "the " + std::to_string(result.LinesNotCopied) + " lines after it were";
        warnings.push_back("the text ends at a byte 26 at line " + std::to_string(findings.EndOfInputLine) + "; " + lines +
                           " not copied");
    }
    return warnings;
}

bool HeaderDisagrees(const FrameRate& header, long double rate)
{
    const long double headerRate = header.Value();
    const long double difference = headerRate > rate ? headerRate - rate : rate - headerRate;
    return difference > rate / 10000;
}

std::string RateText(const FrameRate& rate)
{
    const std::string decimal = FloatToStr(rate.Value());
    try {
        if (ReadFrameRate(decimal, FormatSettings.DecimalSeparator) == rate) return decimal;
    } catch (const EConvertError&) {
        // written in a form that is no rate text: the fraction says it exactly
    }
    return std::to_string(rate.Numerator) + "/" + std::to_string(rate.Denominator);
}

std::string DryRunReport(const std::string& name, const ConversionResult& result)
{
    const TagCounts& counts = result.Counts;
    const std::uint64_t staying = counts.Rewritten - counts.Changed + counts.Unchanged;
    std::string report = name + ": " + Counted(counts.Changed, "tag", "tags") + " would change, " +
                         Counted(staying, "tag", "tags") + " would stay\n";
    if (result.Header && result.Header->NewRateText) {
        report += "  header line: " + result.Header->RateText + " -> " + *result.Header->NewRateText + "\n";
    }
    const auto show = [&report](const char* label, const std::optional<LineChange>& change) {
        if (change) report += std::string(label) + change->Before + " -> " + change->After + "\n";
    };
    show("  first line: ", result.FirstChange);
    show("  last line:  ", result.LastChange);
    return report;
}

}  // namespace cuesmith
