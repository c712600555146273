/*
 * Each deleter hands the address of its own copy of the pointer to FFmpeg's function, which takes
 * a pointer to a pointer and clears it; the holder's own pointer is left alone.
 */
#include "sync/film/FfmpegHolders.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace cuesmith {

void InputCloser::operator()(AVFormatContext* input) const
{
    avformat_close_input(&input);
}

void CodecContextFreer::operator()(AVCodecContext* codec) const
{
    avcodec_free_context(&codec);
}

void PacketFreer::operator()(AVPacket* packet) const
{
    av_packet_free(&packet);
}

void FrameFreer::operator()(AVFrame* frame) const
{
    av_frame_free(&frame);
}

void ResamplerFreer::operator()(SwrContext* resampler) const
{
    swr_free(&resampler);
}

}  // namespace cuesmith
