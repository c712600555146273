#include "sync/film/SegmentDecoder.h"

#include "runtime/Translation.h"
#include "sync/film/FfmpegError.h"
#include "sync/film/SoundPass.h"
#include "sync/SyncErrors.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace cuesmith {

namespace {

constexpr const char* OpenFailure = N_("cannot be opened");
constexpr const char* DecodeFailure = N_("cannot be decoded");
// Decoded before a segment and left out: enough for every decoder's overlap and bit reservoir
// (AAC and AC-3 need one frame, MP3 a few, Opus 80 ms), so that a segment's first samples are
// those that decoding from the film's start gives.
constexpr std::int64_t PrimingSamples = SpeechSampleRate / 2;
// Read past a segment's end, so that the resampler's delay holds no sample of the segment back.
constexpr std::int64_t TrailingSamples = SpeechSampleRate / 10;

}  // namespace

SegmentDecoder::SegmentDecoder(const std::filesystem::path& film, const AVStream& sound, double originSeconds)
    : stream_(sound.index), originSeconds_(originSeconds)
{
    AVFormatContext* opened = nullptr;
    CheckFfmpeg(avformat_open_input(&opened, film.c_str(), nullptr, nullptr), OpenFailure);
    input_.reset(opened);
    // Only the sound is read: the others are not probed either.
    for (unsigned i = 0; i < input_->nb_streams; ++i)
        if (input_->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) input_->streams[i]->discard = AVDISCARD_ALL;
    CheckFfmpeg(avformat_find_stream_info(input_.get(), nullptr), OpenFailure);
    if (stream_ >= static_cast<int>(input_->nb_streams) || input_->streams[stream_]->codecpar->codec_id != sound.codecpar->codec_id)
        CheckFfmpeg(AVERROR_STREAM_NOT_FOUND, OpenFailure);
    for (unsigned i = 0; i < input_->nb_streams; ++i)
        input_->streams[i]->discard = static_cast<int>(i) == stream_ ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

    OpenDecoder();
}

void SegmentDecoder::OpenDecoder()
{
    const AVStream& sound = *input_->streams[stream_];
    const AVCodec* codec = avcodec_find_decoder(sound.codecpar->codec_id);
    if (!codec) CheckFfmpeg(AVERROR_DECODER_NOT_FOUND, DecodeFailure);
    decoder_.reset(avcodec_alloc_context3(codec));
    if (!decoder_) CheckFfmpeg(AVERROR(ENOMEM), DecodeFailure);
    CheckFfmpeg(avcodec_parameters_to_context(decoder_.get(), sound.codecpar), DecodeFailure);
    decoder_->pkt_timebase = sound.time_base;
    CheckFfmpeg(avcodec_open2(decoder_.get(), codec, nullptr), DecodeFailure);
}

void SegmentDecoder::SeekTo(std::int64_t position)
{
    const double seconds = originSeconds_ + static_cast<double>(position) / SpeechSampleRate;
    const AVRational timeBase = input_->streams[stream_]->time_base;
    const auto target = static_cast<std::int64_t>(std::floor(seconds / av_q2d(timeBase)));
    // At the target or before it, never after: the segment's start must be read.
    CheckFfmpeg(avformat_seek_file(input_.get(), stream_, std::numeric_limits<std::int64_t>::min(), target, target, 0),
                DecodeFailure);
    // A decoder opened anew rather than flushed: AC-3's dither and AAC's noise bands draw from a
    // generator seeded at opening that a flush keeps, so a segment's sound would hang on which
    // segments its thread decoded before.
    OpenDecoder();
    atStart_ = false;
}

std::optional<SoundGrid> SegmentDecoder::ProbeGrid()
{
    if (!atStart_) SeekTo(0);
    atStart_ = false;
    PacketHolder packet(av_packet_alloc());
    FrameHolder frame(av_frame_alloc());
    if (!packet || !frame) CheckFfmpeg(AVERROR(ENOMEM), DecodeFailure);
    const AVStream& sound = *input_->streams[stream_];
    std::optional<SoundGrid> grid;
    while (av_read_frame(input_.get(), packet.get()) >= 0) {
        const bool ours = packet->stream_index == stream_;
        if (ours) avcodec_send_packet(decoder_.get(), packet.get());
        av_packet_unref(packet.get());
        while (ours && avcodec_receive_frame(decoder_.get(), frame.get()) >= 0) {
            if (grid) {
                // A codec that does not state its frames' size: the second frame's, which the
                // placing checks against each timestamp.
                if (grid->FrameSamples == 0) grid->FrameSamples = frame->nb_samples;
                return grid;
            }
            if (frame->best_effort_timestamp == AV_NOPTS_VALUE) return std::nullopt;
            grid.emplace();
            grid->FirstFrameSeconds = static_cast<double>(frame->best_effort_timestamp) * av_q2d(sound.time_base);
            grid->FirstFrameSamples = frame->nb_samples;
            grid->FrameSamples = sound.codecpar->frame_size;
            grid->Rate = frame->sample_rate;
            const SoundSink none;
            grid->FirstPosition = SampleTimeline(none, originSeconds_).PositionOf(grid->FirstFrameSeconds);
            av_frame_unref(frame.get());
        }
    }
    return grid;
}

bool SegmentDecoder::SeeksBefore(std::int64_t position)
{
    SeekTo(position);
    PacketHolder packet(av_packet_alloc());
    if (!packet) CheckFfmpeg(AVERROR(ENOMEM), DecodeFailure);
    const SoundSink none;
    const SampleTimeline timeline(none, originSeconds_);
    const AVRational timeBase = input_->streams[stream_]->time_base;
    while (av_read_frame(input_.get(), packet.get()) >= 0) {
        const bool sound = packet->stream_index == stream_;
        const std::int64_t pts = packet->pts;
        av_packet_unref(packet.get());
        if (sound) return pts != AV_NOPTS_VALUE && timeline.PositionOf(static_cast<double>(pts) * av_q2d(timeBase)) <= position;
    }
    return false;
}

DecodedSegment SegmentDecoder::Decode(SampleWindow window)
{
    const std::int64_t primedFrom = std::max<std::int64_t>(0, window.From - PrimingSamples);
    const bool seeking = window.From > 0 || !atStart_;
    if (seeking) SeekTo(primedFrom);
    DecodedSegment decoded;
    decoded.Sound.Reserve(static_cast<std::size_t>(window.Until - window.From));
    const SoundSink sink{[&](std::span<const std::int16_t> samples) { decoded.Sound.Add(samples); },
                         [&](std::int64_t count) { decoded.Sound.AddSilence(count); }};
    SampleTimeline timeline(sink, originSeconds_, window);
    SoundPass pass(*input_, *decoder_, stream_);
    decoded.Ended = pass.Run(timeline, primedFrom, window.Until + TrailingSamples,
                             seeking && grid_ ? &*grid_ : nullptr);
    decoded.DecodedAny = pass.DecodedAny();
    if (!decoded.Ended) timeline.FillTo(window.Until);
    atStart_ = false;
    return decoded;
}

}  // namespace cuesmith
