/*
 * Turns a ConversionResult into the texts the command line shows: the list of warnings for one
 * file, a check of whether a header line's rate matches the rate a conversion used, and the report
 * of a dry run. The warnings and the report only read the result's tag counts, text findings,
 * header and first and last changed lines. Each count that is shown picks its singular or plural
 * message through NGettext, so translations can inflect by number.
 */
#include "cli/ConversionReport.h"

#include "conversion/numbers/DecimalText.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"
#include "runtime/Translation.h"

#include <cstdint>
#include <optional>

namespace cuesmith {

namespace {

// "1 tag", "2 tags".
std::string CountedTags(std::uint64_t count)
{
    return Format(NGettext("%s tag", "%s tags", count), {std::to_string(count)});
}

}  // namespace

std::vector<std::string> WarningsOf(const ConversionResult& result)
{
    std::vector<std::string> warnings;
    const TagCounts& counts = result.Counts;
    const TextFindings& findings = result.Findings;
    // Warns only when nothing was counted at all: no rewritten frame number, none left beyond 32
    // bits, and no header line. A file that only has numbers too large to convert does not get
    // this warning.
    if (counts.FrameNumbers == 0 && counts.BeyondRange == 0 && !result.Header) {
        warnings.emplace_back(_("no frame numbers in braces; copied unchanged (is it a MicroDVD file?)"));
    }
    if (findings.StartsBeforeZero > 0) {
        const std::string line = std::to_string(findings.FirstStartBeforeZeroLine);
        // Only the first offending line is named, however many subtitles start before frame 0; the
        // count picks the message's plural form.
        warnings.push_back(Format(NGettext("%s subtitle now starts before frame 0 (at line %s)",
                                           "%s subtitles now start before frame 0 (the first at line %s)", findings.StartsBeforeZero),
                                  {std::to_string(findings.StartsBeforeZero), line}));
    }
    if (counts.Wrapped > 0) {
        warnings.push_back(Format(NGettext("%s frame number wrapped around at 32 bits", "%s frame numbers wrapped around at 32 bits",
                                           counts.Wrapped),
                                  {std::to_string(counts.Wrapped)}));
    }
    if (counts.BeyondRange > 0) {
        warnings.push_back(Format(NGettext("%s frame number beyond 32 bits was left as it was",
                                           "%s frame numbers beyond 32 bits were left as they were", counts.BeyondRange),
                                  {std::to_string(counts.BeyondRange)}));
    }
    if (result.LinesNotCopied > 0) {
        // Two numbers fill this message: the line where the input ended, then how many lines after
        // it were dropped. The singular form only uses the first.
        warnings.push_back(Format(NGettext("the text ends at a byte 26 at line %s; the line after it was not copied",
                                           "the text ends at a byte 26 at line %s; the %s lines after it were not copied",
                                           result.LinesNotCopied),
                                  {std::to_string(findings.EndOfInputLine), std::to_string(result.LinesNotCopied)}));
    }
    return warnings;
}

bool HeaderDisagrees(const FrameRate& header, long double rate)
{
    const long double headerRate = header.Value();
    // The absolute difference is taken by ordering the two values, so the result is never negative
    // whichever rate is larger.
    const long double difference = headerRate > rate ? headerRate - rate : rate - headerRate;
    // The tolerance is relative to the conversion's rate, not the header's: at 25 it is 0.0025, so
    // a header of 25.002 agrees and one of 23.976 disagrees.
    return difference > rate / 10000;
}

std::string DryRunReport(const std::string& name, const ConversionResult& result)
{
    const TagCounts& counts = result.Counts;
    // Staying tags are the rewritten tags whose value came out the same, plus those left
    // unchanged. With 5 rewritten, 4 changed and 1 unchanged this gives 2. The unsigned
    // subtraction expects Changed to be no greater than Rewritten.
    const std::uint64_t staying = counts.Rewritten - counts.Changed + counts.Unchanged;
    std::string report = Format(_("%s: %s would change, %s would stay"), {name, CountedTags(counts.Changed), CountedTags(staying)}) + "\n";
    // The header line is listed only when the conversion gives it a new rate text; an unchanged
    // header is not mentioned.
    if (result.Header && result.Header->NewRateText) {
        // TRANSLATORS: the header line's rate before and after, as "25 -> 23.976".
        report += Format(_("  header line: %s -> %s"), {result.Header->RateText, *result.Header->NewRateText}) + "\n";
    }
    // Appends a line only for a change that exists, so a run with no change prints just the count
    // line. Each label carries its own padding.
    const auto show = [&report](const char* label, const std::optional<LineChange>& change) {
        if (change) report += std::string(label) + change->Before + " -> " + change->After + "\n";
    };
    // TRANSLATORS: the two labels are padded to the same width, so that the lines' texts align.
    show(_("  first line: "), result.FirstChange);
    show(_("  last line:  "), result.LastChange);
    return report;
}

}  // namespace cuesmith
