#include "sync/film/FilmSpeech.h"

#include "sync/film/SampleQueue.h"
#include "sync/film/SpeechHearing.h"
#include "sync/film/VoiceDecisions.h"

#include <exception>
#include <thread>

namespace cuesmith {

namespace {

// Ends the sound for the detecting thread however decoding ends, before that thread is joined.
struct FinishedOnExit {
    SampleQueue& Queue;
    ~FinishedOnExit() { Queue.Finish(); }
};

}  // namespace

ActivitySeries DetectSpeech(FilmSound& sound, const ProgressSink& progress)
{
    // Three stages in order, each on a thread of its own: the sound decoded (in segments on several
    // threads, handed on in order by this one), heard through the band filter as it is handed on,
    // and decided on by WebRTC; on more than one core, hearing and deciding cost no time beside
    // decoding.
    VoiceDecisions decisions;
    SampleQueue queue;
    SpeechHearing hearing({[&](std::span<const std::int16_t> steps) { queue.Push(steps); },
                           [&](std::int64_t samples) { queue.PushSilence(samples); }});
    std::exception_ptr detectionFailure;
    {
        const std::jthread detecting([&] {
            try {
                while (auto block = queue.Pop()) {
                    decisions.AddHeard(block->Samples);
                    decisions.AddSilence(block->SilenceAfter);
                }
            } catch (...) {
                detectionFailure = std::current_exception();
                queue.Abandon();
            }
        });
        const FinishedOnExit finished{queue};
        sound.Decode({[&](std::span<const std::int16_t> samples) { hearing.Add(samples); },
                      [&](std::int64_t samples) { hearing.AddSilence(samples); }},
                     progress);
        hearing.Flush();
    }
    if (detectionFailure) std::rethrow_exception(detectionFailure);
    return decisions.TakeSeries();
}

}  // namespace cuesmith
