#include "sync/film/VoiceDecisions.h"

#include "sync/film/SpeechHearing.h"
#include "sync/film/SpeechSound.h"
#include "sync/film/WebRtcVad.h"
#include "sync/SyncErrors.h"

#include <string>

namespace cuesmith {

namespace {

// The least eager of WebRTC's modes (what its audio processing calls kVeryLowLikelihood): film
// sound carries music and noise that a more eager one takes for speech.
constexpr int Eagerness = 3;
// Pauses that a speaker makes within a line, bridged: on the realistic test films (the figures of
// SpeechBandFilter.h), with its high-pass alone, bridging up to 0.35 s gave the subtitles' phi 0.342,
// 0.5 s 0.354 and 0.7 s 0.359 (none: 0.28); with its level too, 0.6 s gave 0.372. A longer bridge
// joins lines that their subtitles show apart.
constexpr std::size_t PauseInSpeechSteps = 60;
// WebRTC's decisions trail the sound, the more so heard through SpeechBandFilter: the tests'
// espeak sentences are found 40-60 ms late; on the realistic test films 40 ms put 80 of 89 good
// inputs within a frame, against 82 for 20 ms and 72 for 50 ms (where every espeak test passes);
// 79 once their sound was placed at its timestamps and the AVI's advanced by MP3's delay, and all
// 89 with the hold at speech ends below and the placement on the top's plateau (Alignment.cpp).
constexpr std::size_t DecisionLagSteps = 4;
// Yet WebRTC lets go of speech before it ends: with the lag above, it ends the tests' espeak
// sentences 44-54 ms early (the median of each stereo film; 5.1's centre 144 ms) and the realistic
// films' lines 33-143 ms early (the median of the films 70 ms), where it starts them -4 to -1 ms
// and -9 to +85 ms from where they are heard. Each run of speech is held on this much longer, so
// that its end lies where the speech's does. (These were measured on sound at 16 kHz; at 8 kHz the
// calibration's outcome is the same, 89 of 89 good inputs right and none of 14 wrong accepted.)
constexpr std::size_t SpeechEndSteps = 5;

void CheckWebRtc(int result, const char* what)
{
    if (result < 0) throw ESyncError(std::string("speech detection: ") + what + " failed with WebRTC error " + std::to_string(result));
}

}  // namespace

void VoiceDecisions::FreeDetector::operator()(WebRtcVadInst* detector) const
{
    WebRtcVad_Free(detector);
}

VoiceDecisions::VoiceDecisions() : detector_(WebRtcVad_Create()), lagStepsLeft_(DecisionLagSteps)
{
    if (!detector_) throw ESyncError("speech detection: WebRTC's voice activity detector cannot be created");
    CheckWebRtc(WebRtcVad_Init(detector_.get()), "initialising the voice activity detector");
    CheckWebRtc(WebRtcVad_set_mode(detector_.get(), Eagerness), "setting its mode");
}

VoiceDecisions::~VoiceDecisions() = default;

void VoiceDecisions::AddHeard(std::span<const std::int16_t> steps)
{
    for (; steps.size() >= SamplesPerStep; steps = steps.subspan(SamplesPerStep)) {
        const int decision = WebRtcVad_Process(detector_.get(), SpeechSampleRate, steps.data(), SamplesPerStep);
        CheckWebRtc(decision, "processing 10 ms");
        Decide(decision == 1);
    }
}

void VoiceDecisions::AddSilence(std::int64_t samples)
{
    for (std::int64_t step = 0; step < samples / static_cast<std::int64_t>(SamplesPerStep); ++step) Decide(false);
}

ActivitySeries VoiceDecisions::TakeSeries()
{
    return std::move(series_);
}

void VoiceDecisions::Decide(bool speech)
{
    if (lagStepsLeft_ > 0)
        --lagStepsLeft_;
    else
        Append(speech);
}

void VoiceDecisions::Append(bool speech)
{
    if (!speech) {
        ++pauseSteps_;
        series_.Append(heardSpeech_ && pauseSteps_ <= SpeechEndSteps);
        return;
    }
    if (heardSpeech_ && pauseSteps_ > 0 && pauseSteps_ <= PauseInSpeechSteps)
        series_.TurnOn(series_.Size() - pauseSteps_, series_.Size());
    series_.Append(true);
    heardSpeech_ = true;
    pauseSteps_ = 0;
}

}  // namespace cuesmith
