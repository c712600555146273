#include "sync/plan/SyncReportText.h"

#include "conversion/retiming/ExactQuotient.h"
#include "sync/ActivitySeries.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace cuesmith {

namespace {

std::string Score(double score)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", score);
    return text;
}

// "+37 frames": the exact offset rounded half to even once.
std::string FramesText(const FrameMapping::Rational& frames)
{
    const bool negative = frames.Numerator < 0;
    const UInt128 magnitude = RoundedQuotient(static_cast<UInt128>(negative ? -Int128{frames.Numerator} : Int128{frames.Numerator}),
                                              static_cast<UInt128>(frames.Denominator));
    const std::string digits = std::to_string(static_cast<std::uint64_t>(magnitude));
    return (negative && magnitude != 0 ? "-" : "+") + digits + " frames";
}

std::string FractionText(std::uint64_t numerator, std::uint64_t denominator)
{
    return denominator == 1 ? std::to_string(numerator) : std::to_string(numerator) + "/" + std::to_string(denominator);
}

// The rate that the input was timed for, as the ratio shows it: the film's rate over the ratio.
FrameRate InputRate(const FrameRate& film, const Fraction& ratio)
{
    UInt128 numerator = UInt128{film.Numerator} * static_cast<std::uint64_t>(ratio.Denominator);
    UInt128 denominator = UInt128{film.Denominator} * static_cast<std::uint64_t>(ratio.Numerator);
    UInt128 common = numerator;
    for (UInt128 rest = denominator; rest != 0;) common = std::exchange(rest, common % rest);
    return {static_cast<std::uint64_t>(numerator / common), static_cast<std::uint64_t>(denominator / common)};
}

}  // namespace

std::string FoundText(const SyncFinding& finding)
{
    const std::string frames = FramesText(OffsetFrames(finding));
    char confidence[32];
    std::snprintf(confidence, sizeof confidence, "%.1f", finding.Confidence);
    const std::string scores =
        ", score " + Score(finding.Score) + " (next " + Score(finding.NextBestScore) + "), confidence " + confidence;
    const Fraction ratio = finding.Ratio.Reduced();
    if (finding.Clock.FramesOnly) {
        return frames + " (no frame rate), frames x " +
               FractionText(static_cast<std::uint64_t>(ratio.Numerator), static_cast<std::uint64_t>(ratio.Denominator)) + scores;
    }
    char seconds[48];
    std::snprintf(seconds, sizeof seconds, " (%+.2f s)", finding.OffsetSteps.Value() / StepsPerSecond);
    return frames + seconds + ", rate " + RateText(InputRate(finding.Clock.Rate, ratio)) + " -> " +
           RateText(finding.Clock.Rate) + scores;
}

std::string RefusalText(const std::string& referenceName, double score)
{
    return "no confident match with " + referenceName + " (score " + Score(score) + "); nothing written";
}

}  // namespace cuesmith
