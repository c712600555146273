#pragma once

#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace cuesmith {

// Owners of FFmpeg's objects, each freed by FFmpeg's own function for it. Declared without FFmpeg's
// headers, so that FilmSound.h does not bring them to its users.
struct InputCloser {
    void operator()(AVFormatContext* input) const;
};
struct CodecContextFreer {
    void operator()(AVCodecContext* codec) const;
};
struct PacketFreer {
    void operator()(AVPacket* packet) const;
};
struct FrameFreer {
    void operator()(AVFrame* frame) const;
};
struct ResamplerFreer {
    void operator()(SwrContext* resampler) const;
};

using InputHolder = std::unique_ptr<AVFormatContext, InputCloser>;
using CodecContextHolder = std::unique_ptr<AVCodecContext, CodecContextFreer>;
using PacketHolder = std::unique_ptr<AVPacket, PacketFreer>;
using FrameHolder = std::unique_ptr<AVFrame, FrameFreer>;
using ResamplerHolder = std::unique_ptr<SwrContext, ResamplerFreer>;

}  // namespace cuesmith
