#pragma once

#include "sync/ActivitySeries.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

struct WebRtcVadInst;

namespace cuesmith {

// WebRTC's voice activity detector deciding on the steps that SpeechHearing hears: one speech or
// no-speech value for every 10 ms step. Pauses within speech up to PauseInSpeechSteps long count as
// speech: a subtitle is shown through its speaker's pauses. Throws ESyncError when WebRTC fails.
class VoiceDecisions {
public:
    VoiceDecisions();
    ~VoiceDecisions();
    VoiceDecisions(const VoiceDecisions&) = delete;
    VoiceDecisions& operator=(const VoiceDecisions&) = delete;

    // Heard steps, whole ones (SamplesPerStep samples each).
    void AddHeard(std::span<const std::int16_t> steps);
    // The samples of whole steps that are no speech, not heard.
    void AddSilence(std::int64_t samples);
    // The series so far.
    ActivitySeries TakeSeries();

private:
    void Decide(bool speech);
    // Appends a decision to the series, bridging a pause within speech.
    void Append(bool speech);

    struct FreeDetector {
        void operator()(WebRtcVadInst* detector) const;
    };
    std::unique_ptr<WebRtcVadInst, FreeDetector> detector_;
    // The first decisions, dropped so that each later one lands on the step it is about.
    std::size_t lagStepsLeft_;
    ActivitySeries series_;
    // No-speech steps since the last speech step, while there was one.
    std::size_t pauseSteps_ = 0;
    bool heardSpeech_ = false;
};

}  // namespace cuesmith
