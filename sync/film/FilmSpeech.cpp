#include "sync/film/FilmSpeech.h"

#include "sync/film/SampleQueue.h"
#include "sync/film/SpeechDetector.h"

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
    // Decoding takes about four times what detection does: on a second core, detection costs no time.
    SpeechDetector detector;
    SampleQueue queue;
    std::exception_ptr detectionFailure;
    {
        const std::jthread detecting([&] {
            try {
                while (auto block = queue.Pop()) {
                    detector.Add(block->Samples);
                    detector.AddSilence(block->SilenceAfter);
                }
            } catch (...) {
                detectionFailure = std::current_exception();
                queue.Abandon();
            }
        });
        const FinishedOnExit finished{queue};
        sound.Decode({[&](std::span<const std::int16_t> samples) { queue.Push(samples); },
                      [&](std::int64_t samples) { queue.PushSilence(samples); }},
                     progress);
    }
    if (detectionFailure) std::rethrow_exception(detectionFailure);
    return detector.TakeSeries();
}

}  // namespace cuesmith
