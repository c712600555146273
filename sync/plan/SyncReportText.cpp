#include "sync/plan/SyncReportText.h"

#include "runtime/Translation.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace cuesmith {

namespace {

std::string Score(double score)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", score);
    return text;
}

// "+37 frames"
std::string FramesText(std::int64_t frames)
{
    const std::uint64_t magnitude = frames < 0 ? 0 - static_cast<std::uint64_t>(frames) : static_cast<std::uint64_t>(frames);
    const std::string sign = frames < 0 ? "-" : "+";
    // TRANSLATORS: the offset with its sign, "-37 frames"; the English says "frames" for every count.
    return Format(NGettext("%s frames", "%s frames", magnitude), {sign + std::to_string(magnitude)});
}

}  // namespace

std::string FoundText(const SyncFinding& finding)
{
    const std::string frames = FramesText(OffsetFrames(finding).RoundedFrames());
    char confidence[32];
    std::snprintf(confidence, sizeof confidence, "%.1f", finding.Confidence);
    // TRANSLATORS: the match's score, the best one at any other offset, and how far the first stands above the rest.
    const std::string scores = ", " + Format(_("score %1$s (next %2$s), confidence %3$s"),
                                             {Score(finding.Score), Score(finding.NextBestScore), confidence});
    if (finding.Clock.FramesOnly) {
        // TRANSLATORS: the offset in frames, then how many times as fast the input's frames are counted, "24/25".
        return Format(_("%1$s (no frame rate), frames x %2$s"), {frames, finding.Ratio.ShortText()}) + scores;
    }
    char seconds[48];
    std::snprintf(seconds, sizeof seconds, "%+.2f", finding.Offset.Seconds());
    // TRANSLATORS: the offset in frames and in seconds, then the rate the input was made for and the film's: "25 -> 23.976".
    return Format(_("%1$s (%2$s s), rate %3$s -> %4$s"),
                  {frames, seconds, RateText(InputRate(finding)), RateText(finding.Clock.Rate)}) +
           scores;
}

std::string RefusalText(const std::string& referenceName, double score)
{
    return Format(_("no confident match with %1$s (score %2$s); nothing written"), {referenceName, Score(score)});
}

}  // namespace cuesmith
