#pragma once

// WebRTC's voice activity detector itself, as libwebrtc-audio-processing exports it, without its
// audio processing around it: that copied, converted and checked every 10 ms frame, a quarter of
// what the detection cost. The library installs no header of its own for it (its
// common_audio/vad/include/webrtc_vad.h); these are that header's declarations, which the tests
// check against the audio processing's own decisions (WebRtcVadTest.cpp).

#include <cstddef>
#include <cstdint>

extern "C" {

struct WebRtcVadInst;

// A detector, or null when out of memory; WebRtcVad_Free frees it.
WebRtcVadInst* WebRtcVad_Create();
void WebRtcVad_Free(WebRtcVadInst* handle);
// 0 when done, -1 for a null handle.
int WebRtcVad_Init(WebRtcVadInst* handle);
// mode 0 (the most eager to hear speech) to 3 (the least); 0 when done, -1 for another mode or a
// handle not initialised.
int WebRtcVad_set_mode(WebRtcVadInst* handle, int mode);
// Decides on a frame of 10, 20 or 30 ms of mono sound at 8, 16, 32 or 48 kHz: 1 speech, 0 none,
// -1 for another length or rate or a handle not initialised.
int WebRtcVad_Process(WebRtcVadInst* handle, int fs, const std::int16_t* audio_frame, std::size_t frame_length);

}
