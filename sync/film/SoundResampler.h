#pragma once

#include "sync/film/FfmpegHolders.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include <cstdint>
#include <span>
#include <vector>

namespace cuesmith {

// A channel layout, whose custom channel map FFmpeg allocates.
class ChannelLayoutHolder {
public:
    ChannelLayoutHolder() = default;
    ~ChannelLayoutHolder() { av_channel_layout_uninit(&layout_); }
    ChannelLayoutHolder(const ChannelLayoutHolder&) = delete;
    ChannelLayoutHolder& operator=(const ChannelLayoutHolder&) = delete;

    AVChannelLayout* get() { return &layout_; }
    const AVChannelLayout* get() const { return &layout_; }

private:
    AVChannelLayout layout_{};
};

// Turns decoded sound of any rate, layout and sample format into speech sound (SpeechSound.h).
class SoundResampler {
public:
    // The samples of frame, its first skip samples (fewer than it holds) left out; valid until the
    // next call.
    std::span<const std::int16_t> Convert(const AVFrame& frame, int skip = 0);
    // What the resampler still holds at the end of the sound.
    std::span<const std::int16_t> Flush();

private:
    // Set up from the frames themselves, and again when a stream changes its layout or rate midway.
    void Prepare(const AVFrame& frame);
    std::span<const std::int16_t> Run(const std::uint8_t** input, int inputSamples);

    ResamplerHolder resampler_;
    ChannelLayoutHolder inputLayout_;
    int inputFormat_ = -1;
    int inputRate_ = 0;
    std::vector<std::int16_t> output_;
};

}  // namespace cuesmith
