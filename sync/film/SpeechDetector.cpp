#include "sync/film/SpeechDetector.h"

#include "sync/film/SpeechSound.h"
#include "sync/SyncErrors.h"

#include <webrtc/modules/audio_processing/include/audio_processing.h>
#include <webrtc/modules/interface/module_common_types.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cuesmith {

namespace {

constexpr std::size_t SamplesPerStep = SpeechSampleRate / StepsPerSecond;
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
// inputs within a frame, against 82 for 20 ms and 72 for 50 ms (where every espeak test passes).
constexpr std::size_t DecisionLagSteps = 4;
// Silence at each end of a long silent run goes through the detector, so that its decisions (and
// their lag) settle as over any silence: its speech hangover lasts less than this.
constexpr std::int64_t SettlingSamples = SpeechSampleRate / 2;

void CheckWebRtc(int result, const char* what)
{
    if (result != webrtc::AudioProcessing::kNoError)
        throw ESyncError(std::string("speech detection: ") + what + " failed with WebRTC error " + std::to_string(result));
}

}  // namespace

SpeechDetector::SpeechDetector()
    : processing_(webrtc::AudioProcessing::Create()), frame_(std::make_unique<webrtc::AudioFrame>()), lagStepsLeft_(DecisionLagSteps)
{
    if (!processing_) throw ESyncError("speech detection: WebRTC's audio processing cannot be created");
    webrtc::VoiceDetection& detection = *processing_->voice_detection();
    CheckWebRtc(detection.Enable(true), "enabling voice detection");
    CheckWebRtc(detection.set_likelihood(Eagerness), "setting its likelihood");
    CheckWebRtc(detection.set_frame_size_ms(1000 / StepsPerSecond), "setting its frame size");
    partialStep_.reserve(SamplesPerStep);
}

SpeechDetector::~SpeechDetector() = default;

void SpeechDetector::Add(std::span<const std::int16_t> samples)
{
    if (!partialStep_.empty()) {
        const std::size_t taken = std::min(SamplesPerStep - partialStep_.size(), samples.size());
        partialStep_.insert(partialStep_.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(taken));
        samples = samples.subspan(taken);
        if (partialStep_.size() < SamplesPerStep) return;
        DetectStep(partialStep_.data());
        partialStep_.clear();
    }
    for (; samples.size() >= SamplesPerStep; samples = samples.subspan(SamplesPerStep)) DetectStep(samples.data());
    partialStep_.assign(samples.begin(), samples.end());
}

void SpeechDetector::AddSilence(std::int64_t samples)
{
    static const std::vector<std::int16_t> zeros(SettlingSamples, 0);
    const auto addZeros = [&](std::int64_t count) {
        for (; count > 0; count -= SettlingSamples)
            Add(std::span(zeros).first(static_cast<std::size_t>(std::min(count, SettlingSamples))));
    };
    constexpr auto Step = static_cast<std::int64_t>(SamplesPerStep);
    const std::int64_t skipped = std::max<std::int64_t>(0, (samples - 2 * SettlingSamples) / Step);
    if (skipped == 0) {
        addZeros(samples);
        return;
    }
    addZeros(SettlingSamples);
    for (std::int64_t i = 0; i < skipped; ++i) Decide(false);
    addZeros(samples - SettlingSamples - skipped * Step);
}

ActivitySeries SpeechDetector::TakeSeries()
{
    return std::move(series_);
}

void SpeechDetector::DetectStep(const std::int16_t* step)
{
    webrtc::AudioFrame& frame = *frame_;
    frame.UpdateFrame(0, 0, nullptr, SamplesPerStep, SpeechSampleRate, webrtc::AudioFrame::kNormalSpeech,
                      webrtc::AudioFrame::kVadUnknown, 1);
    filter_.Filter({step, SamplesPerStep}, {frame.data_, SamplesPerStep});
    CheckWebRtc(processing_->ProcessStream(&frame), "processing 10 ms");
    Decide(processing_->voice_detection()->stream_has_voice());
}

void SpeechDetector::Decide(bool speech)
{
    if (lagStepsLeft_ > 0)
        --lagStepsLeft_;
    else
        Append(speech);
}

void SpeechDetector::Append(bool speech)
{
    if (!speech) {
        ++pauseSteps_;
        series_.Append(false);
        return;
    }
    if (heardSpeech_ && pauseSteps_ > 0 && pauseSteps_ <= PauseInSpeechSteps)
        series_.TurnOn(series_.Size() - pauseSteps_, series_.Size());
    series_.Append(true);
    heardSpeech_ = true;
    pauseSteps_ = 0;
}

}  // namespace cuesmith
