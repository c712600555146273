// WebRTC's detector called as the library exports it (WebRtcVad.h) against the library's own
// audio processing around it: the same decision on every 10 ms of a film's speech sound, which
// holds only while the declarations match the library.
#include "tests/sync/SyncMedia.h"

#include "sync/film/FilmSound.h"
#include "sync/film/SpeechHearing.h"
#include "sync/film/SpeechSound.h"
#include "sync/film/WebRtcVad.h"

#include <webrtc/modules/audio_processing/include/audio_processing.h>
#include <webrtc/modules/interface/module_common_types.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cuesmith {
namespace {

TEST(WebRtcVad, DecidesAsTheAudioProcessingAroundIt)
{
    std::vector<std::int16_t> samples;
    // The whole film's speech sound is decoded into memory first, so both detectors below are fed
    // the very same samples.
    FilmSound(SyncMedia("sound-only.flac")).Decode([&](std::span<const std::int16_t> chunk) { samples.insert(samples.end(), chunk.begin(), chunk.end()); },
                                                   {});

    const std::unique_ptr<webrtc::AudioProcessing> processing(webrtc::AudioProcessing::Create());
    ASSERT_TRUE(processing);
    webrtc::VoiceDetection& detection = *processing->voice_detection();
    ASSERT_EQ(detection.Enable(true), webrtc::AudioProcessing::kNoError);
    // The test expects this likelihood to decide as mode 3 of the bare detector does; with any
    // other pairing the decisions would differ.
    ASSERT_EQ(detection.set_likelihood(webrtc::VoiceDetection::kVeryLowLikelihood), webrtc::AudioProcessing::kNoError);
    // One 10 ms frame is one step of SamplesPerStep samples, so each ProcessStream call decides on
    // exactly the samples handed to WebRtcVad_Process.
    ASSERT_EQ(detection.set_frame_size_ms(10), webrtc::AudioProcessing::kNoError);
    // One frame for every step; UpdateFrame refills it each time.
    const auto frame = std::make_unique<webrtc::AudioFrame>();

    WebRtcVadInst* detector = WebRtcVad_Create();
    ASSERT_NE(detector, nullptr);
    ASSERT_EQ(WebRtcVad_Init(detector), 0);
    ASSERT_EQ(WebRtcVad_set_mode(detector, 3), 0);

    std::size_t steps = 0, speech = 0, differing = 0;
    // Only whole steps are compared: a tail shorter than SamplesPerStep is left out, and steps
    // counts the compared ones.
    for (std::span<const std::int16_t> rest(samples); rest.size() >= SamplesPerStep; rest = rest.subspan(SamplesPerStep), ++steps) {
        // Mono (the last argument) at the speech rate; the timestamp and speech type play no part
        // in the comparison.
        frame->UpdateFrame(0, 0, rest.data(), SamplesPerStep, SpeechSampleRate, webrtc::AudioFrame::kNormalSpeech,
                           webrtc::AudioFrame::kVadUnknown, 1);
        ASSERT_EQ(processing->ProcessStream(frame.get()), webrtc::AudioProcessing::kNoError);
        // A negative result is an error; 1 is speech and 0 is no speech.
        const int decision = WebRtcVad_Process(detector, SpeechSampleRate, rest.data(), SamplesPerStep);
        ASSERT_GE(decision, 0);
        speech += decision == 1;
        // stream_has_voice gives the decision of the ProcessStream call just made, so each step is
        // compared with its own.
        differing += (decision == 1) != detection.stream_has_voice();
    }
    WebRtcVad_Free(detector);
    EXPECT_EQ(differing, 0u) << "of " << steps << " steps";
    // Both kinds of decision, so that the comparison says something.
    EXPECT_GT(speech, steps / 10);
    // Speech on between a tenth and nine tenths of the steps, so agreement cannot come from one
    // side always deciding the same.
    EXPECT_LT(speech, steps - steps / 10);
}

TEST(WebRtcVad, RefusesALengthOtherThan10To30Milliseconds)
{
    WebRtcVadInst* detector = WebRtcVad_Create();
    ASSERT_NE(detector, nullptr);
    ASSERT_EQ(WebRtcVad_Init(detector), 0);
    // One sample more than a 10 ms step is not a length the detector takes: it returns -1, while
    // the exact step of silence is decided as 0.
    const std::vector<std::int16_t> sound(SamplesPerStep + 1, 0);
    EXPECT_EQ(WebRtcVad_Process(detector, SpeechSampleRate, sound.data(), SamplesPerStep + 1), -1);
    EXPECT_EQ(WebRtcVad_Process(detector, SpeechSampleRate, sound.data(), SamplesPerStep), 0);
    WebRtcVad_Free(detector);
}

}  // namespace
}  // namespace cuesmith
