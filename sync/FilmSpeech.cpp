/*
 * Decodes the film's sound, feeding each block of 16-bit samples to one speech detector, whose
 * series it returns.
 */
#include "sync/FilmSpeech.h"

#include "sync/SpeechDetector.h"

namespace cuesmith {

ActivitySeries DetectSpeech(FilmSound& sound, const ProgressSink& progress)
{
    SpeechDetector detector;
    sound.Decode([&](std::span<const std::int16_t> samples) { detector.Add(samples); }, progress);
    return detector.TakeSeries();
}

}  // namespace cuesmith
