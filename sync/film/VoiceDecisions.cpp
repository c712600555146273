#include "sync/film/VoiceDecisions.h"

#include "sync/film/SpeechHearing.h"
#include "sync/film/SpeechSound.h"
#include "sync/SyncErrors.h"

#include <webrtc/modules/audio_processing/include/audio_processing.h>
#include <webrtc/modules/interface/module_common_types.h>

#include <string>

namespace cuesmith {

namespace {

// The least eager of WebRTC's settings: film sound carries music and noise that a more eager
// one takes for speech.
constexpr auto Eagerness = webrtc::VoiceDetection::kVeryLowLikelihood;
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
// that its end lies where the speech's does.
constexpr std::size_t SpeechEndSteps = 5;

void CheckWebRtc(int result, const char* what)
{
    if (result != webrtc::AudioProcessing::kNoError)
        throw ESyncError(std::string("speech detection: ") + what + " failed with WebRTC error " + std::to_string(result));
}

}  // namespace

VoiceDecisions::VoiceDecisions()
    : processing_(webrtc::AudioProcessing::Create()), frame_(std::make_unique<webrtc::AudioFrame>()), lagStepsLeft_(DecisionLagSteps)
{
    if (!processing_) throw ESyncError("speech detection: WebRTC's audio processing cannot be created");
    webrtc::VoiceDetection& detection = *processing_->voice_detection();
    CheckWebRtc(detection.Enable(true), "enabling voice detection");
    CheckWebRtc(detection.set_likelihood(Eagerness), "setting its likelihood");
    CheckWebRtc(detection.set_frame_size_ms(1000 / StepsPerSecond), "setting its frame size");
}

VoiceDecisions::~VoiceDecisions() = default;

void VoiceDecisions::AddHeard(std::span<const std::int16_t> steps)
{
    webrtc::AudioFrame& frame = *frame_;
    for (; steps.size() >= SamplesPerStep; steps = steps.subspan(SamplesPerStep)) {
        frame.UpdateFrame(0, 0, steps.data(), SamplesPerStep, SpeechSampleRate, webrtc::AudioFrame::kNormalSpeech,
                          webrtc::AudioFrame::kVadUnknown, 1);
        CheckWebRtc(processing_->ProcessStream(&frame), "processing 10 ms");
        Decide(processing_->voice_detection()->stream_has_voice());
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
