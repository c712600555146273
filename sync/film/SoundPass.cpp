/*
 * Decodes one stream in a single loop: reads packets, sends those in range to the decoder, drains
 * every frame it has ready, resamples each and delivers it to the timeline with its timestamp.
 * With a grid, frames are placed on it until the first one that hands on samples; after that,
 * timestamps alone place the rest. At the end a null packet flushes the decoder, and the
 * resampler's tail is delivered without a time.
 */
#include "sync/film/SoundPass.h"

#include "runtime/Translation.h"
#include "sync/film/FfmpegError.h"
#include "sync/film/FfmpegHolders.h"
#include "sync/film/SoundResampler.h"
#include "sync/SyncErrors.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace cuesmith {

namespace {

constexpr const char* DecodeFailure = N_("cannot be decoded");

double SecondsOf(std::int64_t timestamp, AVRational timeBase)
{
    return static_cast<double>(timestamp) * av_q2d(timeBase);
}

}  // namespace

SoundPass::SoundPass(AVFormatContext& input, AVCodecContext& decoder, int stream)
    : input_(input), decoder_(decoder), stream_(stream)
{
}

bool SoundPass::Run(SampleTimeline& timeline, std::int64_t decodeFrom, std::int64_t stopAt, const SoundGrid* grid)
{
    PacketHolder packet(av_packet_alloc());
    FrameHolder frame(av_frame_alloc());
    if (!packet || !frame) throw EFilmError(std::string(_(DecodeFailure)) + ": " + FfmpegMessage(AVERROR(ENOMEM)));
    const AVRational timeBase = input_.streams[stream_]->time_base;
    SoundResampler resampler;

    const auto receiveFrames = [&] {
        for (;;) {
            const int received = avcodec_receive_frame(&decoder_, frame.get());
            // EAGAIN means the decoder wants another packet, and EOF comes after the flush; either
            // ends this drain.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
            // A damaged frame is dropped and the next one is asked for.
            if (received == AVERROR_INVALIDDATA) continue;
            CheckFfmpeg(received, DecodeFailure);
            decodedAny_ = true;
            std::optional<double> at;
            if (frame->best_effort_timestamp != AV_NOPTS_VALUE) at = SecondsOf(frame->best_effort_timestamp, timeBase);
            int skip = 0;
            if (grid && at) {
                if (const auto place = PlaceOnGrid(*grid, *at, frame->sample_rate)) {
                    skip = place->Skip;
                    // A frame whose skip covers all its samples is left out whole, so it neither
                    // starts the timeline nor uses up the grid.
                    if (skip < frame->nb_samples) timeline.StartAt(place->Position);
                }
                // The grid places only the first frame delivered; when the frame does not fall on
                // the grid, skip stays 0 and the grid is dropped too.
                if (skip < frame->nb_samples) grid = nullptr;
            }
            if (skip < frame->nb_samples) timeline.Deliver(resampler.Convert(*frame, skip), at);
            av_frame_unref(frame.get());
        }
    };
    const auto reached = [&] { return timeline.Position() && *timeline.Position() >= stopAt; };

    bool stopped = false;
    int read = 0;
    while (!stopped && (read = av_read_frame(&input_, packet.get())) >= 0) {
        if (packet->stream_index == stream_) {
            const bool timed = packet->pts != AV_NOPTS_VALUE;
            const double start = timed ? SecondsOf(packet->pts, timeBase) : 0;
            // An untimed packet can stop the pass only through the timeline's own position; the
            // stopping packet itself is not decoded.
            stopped = reached() || (timed && timeline.PositionOf(start) >= stopAt);
            // An untimed packet is always decoded, since its end cannot be known.
            const bool beforeDecoding = timed && timeline.PositionOf(start + SecondsOf(packet->duration, timeBase)) < decodeFrom;
            if (!stopped && !beforeDecoding) {
                if (const int sent = avcodec_send_packet(&decoder_, packet.get()); sent != AVERROR_INVALIDDATA)
                    CheckFfmpeg(sent, DecodeFailure);
                receiveFrames();
            }
        }
        av_packet_unref(packet.get());
    }
    // A read error other than the file's end throws, but not after a stop, when the last read
    // succeeded.
    if (!stopped && read != AVERROR_EOF) CheckFfmpeg(read, DecodeFailure);
    CheckFfmpeg(avcodec_send_packet(&decoder_, nullptr), DecodeFailure);
    receiveFrames();
    timeline.Deliver(resampler.Flush(), std::nullopt);
    return !stopped;
}

}  // namespace cuesmith
