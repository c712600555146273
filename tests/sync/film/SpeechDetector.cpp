/*
 * Passes samples and silent runs to SpeechHearing, whose steps and silences go straight on to
 * VoiceDecisions; TakeSeries flushes the hearing before it takes the decisions' series.
 */
#include "tests/sync/film/SpeechDetector.h"

namespace cuesmith {

SpeechDetector::SpeechDetector()
    : hearing_({[this](std::span<const std::int16_t> steps) { decisions_.AddHeard(steps); },
                [this](std::int64_t samples) { decisions_.AddSilence(samples); }})
{
}

void SpeechDetector::Add(std::span<const std::int16_t> samples)
{
    hearing_.Add(samples);
}

void SpeechDetector::AddSilence(std::int64_t samples)
{
    hearing_.AddSilence(samples);
}

ActivitySeries SpeechDetector::TakeSeries()
{
    hearing_.Flush();
    return decisions_.TakeSeries();
}

}  // namespace cuesmith
