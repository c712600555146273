/*
 * Deleters and holders that let unique_ptr free FFmpeg's format contexts, codec contexts, packets,
 * frames and resamplers, and a non-copyable owner of a channel layout.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace cuesmith {

// Owners of FFmpeg's objects, each freed by FFmpeg's own function for it.
struct InputCloser {
    // The FFmpeg freeing functions take the pointer's address and null it, but here that is only
    // the deleter's own copy.
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};
struct CodecContextFreer {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ResamplerFreer {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

// A channel layout, whose custom channel map FFmpeg allocates.
class ChannelLayoutHolder {
public:
    ChannelLayoutHolder() = default;
    // Uninit frees a custom channel map; copying is deleted because two holders would free the
    // same map.
    ~ChannelLayoutHolder() { av_channel_layout_uninit(&layout_); }
    ChannelLayoutHolder(const ChannelLayoutHolder&) = delete;
    ChannelLayoutHolder& operator=(const ChannelLayoutHolder&) = delete;

    AVChannelLayout* get() { return &layout_; }
    const AVChannelLayout* get() const { return &layout_; }

private:
    // Zero-initialised, so a layout never filled in is still uninitialised without a crash.
    AVChannelLayout layout_{};
};

using InputHolder = std::unique_ptr<AVFormatContext, InputCloser>;
using CodecContextHolder = std::unique_ptr<AVCodecContext, CodecContextFreer>;
using PacketHolder = std::unique_ptr<AVPacket, PacketFreer>;
using FrameHolder = std::unique_ptr<AVFrame, FrameFreer>;
using ResamplerHolder = std::unique_ptr<SwrContext, ResamplerFreer>;

}  // namespace cuesmith
