/*
 * Adapts a SampleSink into a SoundSink whose silent runs arrive as zero samples, for a consumer
 * that must see every sample.
 */
#include "sync/film/SpeechSound.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace cuesmith {

SoundSink SilenceAsSamples(SampleSink samples)
{
    SilenceSink silence = [samples](std::int64_t count) {
        static const std::vector<std::int16_t> second(SpeechSampleRate, 0);
        // A run of 20000 gives chunks of 8000, 8000 and 4000; a zero or negative count gives none.
        for (; count > 0; count -= SpeechSampleRate)
            samples(std::span(second).first(static_cast<std::size_t>(std::min<std::int64_t>(count, SpeechSampleRate))));
    };
    return {std::move(samples), std::move(silence)};
}

}  // namespace cuesmith
