#include "sync/film/FilmSound.h"

#include "runtime/Translation.h"
#include "sync/film/FfmpegError.h"
#include "sync/film/SoundResampler.h"
#include "sync/SyncErrors.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <vector>

namespace cuesmith {

namespace {

constexpr const char* OpenFailure = N_("cannot be opened");
constexpr const char* DecodeFailure = N_("cannot be decoded");
// Timestamps that stray from the samples counted so far by less than this are taken as jitter;
// larger gaps are filled with silence so that speech stays at its time.
constexpr std::int64_t TimelineSlackSamples = SpeechSampleRate / 50;
constexpr double ProgressStep = 0.001;

bool IsValid(AVRational rate)
{
    return rate.num > 0 && rate.den > 0;
}

std::optional<Fraction> FrameRateOf(const AVStream& video)
{
    const AVRational rate = IsValid(video.avg_frame_rate) ? video.avg_frame_rate : video.r_frame_rate;
    if (!IsValid(rate)) return std::nullopt;
    return Fraction{rate.num, rate.den};
}

double SecondsOf(std::int64_t timestamp, AVRational timeBase)
{
    return static_cast<double>(timestamp) * av_q2d(timeBase);
}

double StartSeconds(const AVStream& stream)
{
    return stream.start_time == AV_NOPTS_VALUE ? 0 : SecondsOf(stream.start_time, stream.time_base);
}

// Keeps the samples handed on at the times their frames carry.
class SampleTimeline {
public:
    SampleTimeline(const SampleSink& sink, double originSeconds) : sink_(sink), originSeconds_(originSeconds) {}

    void Deliver(std::span<const std::int16_t> samples, std::optional<double> frameSeconds)
    {
        if (frameSeconds) {
            const std::int64_t due = std::llround((*frameSeconds - originSeconds_) * SpeechSampleRate);
            if (due - handed_ > TimelineSlackSamples) Silence(due - handed_);
            // Sound before the film's start, or sound that overlaps itself, is not heard twice.
            if (handed_ - due > TimelineSlackSamples) {
                const auto excess = std::min<std::int64_t>(handed_ - due, static_cast<std::int64_t>(samples.size()));
                samples = samples.subspan(static_cast<std::size_t>(excess));
            }
        }
        Hand(samples);
    }

private:
    void Silence(std::int64_t count)
    {
        static const std::vector<std::int16_t> second(SpeechSampleRate, 0);
        for (; count > 0; count -= SpeechSampleRate)
            Hand(std::span(second).first(static_cast<std::size_t>(std::min<std::int64_t>(count, SpeechSampleRate))));
    }
    void Hand(std::span<const std::int16_t> samples)
    {
        if (samples.empty()) return;
        sink_(samples);
        handed_ += static_cast<std::int64_t>(samples.size());
    }

    const SampleSink& sink_;
    double originSeconds_;
    std::int64_t handed_ = 0;
};

}  // namespace

FilmSound::FilmSound(const std::filesystem::path& film)
{
    // Every failure reaches the user as the exception's text; FFmpeg's own log would say it twice,
    // along with warnings about damage that the reading gets past.
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* opened = nullptr;
    CheckFfmpeg(avformat_open_input(&opened, film.c_str(), nullptr, nullptr), OpenFailure);
    input_.reset(opened);
    // Only sound is decoded, even to learn the streams' parameters: the frame rate is in the
    // container's header, and a picture of a large film would cost megabytes to probe.
    for (unsigned i = 0; i < input_->nb_streams; ++i)
        if (input_->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) input_->streams[i]->discard = AVDISCARD_ALL;
    CheckFfmpeg(avformat_find_stream_info(input_.get(), nullptr), OpenFailure);

    const AVCodec* codec = nullptr;
    const int sound = av_find_best_stream(input_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (sound == AVERROR_STREAM_NOT_FOUND) throw EFilmError(_("has no sound track"));
    if (sound == AVERROR_DECODER_NOT_FOUND) throw EFilmError(std::string(_(DecodeFailure)) + ": " + FfmpegMessage(sound));
    soundStream_ = CheckFfmpeg(sound, OpenFailure);
    const AVStream& soundTrack = *input_->streams[soundStream_];

    const int video = av_find_best_stream(input_.get(), AVMEDIA_TYPE_VIDEO, -1, sound, nullptr, 0);
    // Cover art is a picture, not a film.
    if (video >= 0 && !(input_->streams[video]->disposition & AV_DISPOSITION_ATTACHED_PIC))
        videoFrameRate_ = FrameRateOf(*input_->streams[video]);

    // Players count time from the earliest start of any stream; a subtitle's frame 0 is shown then.
    originSeconds_ = input_->start_time != AV_NOPTS_VALUE ? static_cast<double>(input_->start_time) / AV_TIME_BASE
                                                          : StartSeconds(soundTrack);
    if (input_->duration > 0)
        durationSeconds_ = static_cast<double>(input_->duration) / AV_TIME_BASE;
    else if (soundTrack.duration > 0)
        durationSeconds_ = SecondsOf(soundTrack.duration, soundTrack.time_base);

    for (unsigned i = 0; i < input_->nb_streams; ++i)
        if (static_cast<int>(i) != soundStream_) input_->streams[i]->discard = AVDISCARD_ALL;

    decoder_.reset(avcodec_alloc_context3(codec));
    if (!decoder_) throw EFilmError(std::string(_(DecodeFailure)) + ": " + FfmpegMessage(AVERROR(ENOMEM)));
    CheckFfmpeg(avcodec_parameters_to_context(decoder_.get(), soundTrack.codecpar), DecodeFailure);
    decoder_->pkt_timebase = soundTrack.time_base;
    // Every codec's channels are mixed by the resampler, not by the decoders that could (AC-3, DTS):
    // theirs is 3 dB louder, and the speech detection hears noise as speech the more, the louder.
    CheckFfmpeg(avcodec_open2(decoder_.get(), codec, nullptr), DecodeFailure);
}

void FilmSound::Decode(const SampleSink& samples, const ProgressSink& progress)
{
    PacketHolder packet(av_packet_alloc());
    FrameHolder frame(av_frame_alloc());
    if (!packet || !frame) throw EFilmError(std::string(_(DecodeFailure)) + ": " + FfmpegMessage(AVERROR(ENOMEM)));
    const AVStream& soundTrack = *input_->streams[soundStream_];
    SoundResampler resampler;
    SampleTimeline timeline(samples, originSeconds_);
    // A damaged packet is skipped, as players do (the timeline fills its gap); only sound of which
    // nothing decodes fails.
    bool decodedAny = false;

    const auto receiveFrames = [&] {
        for (;;) {
            const int received = avcodec_receive_frame(decoder_.get(), frame.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
            if (received == AVERROR_INVALIDDATA) continue;
            CheckFfmpeg(received, DecodeFailure);
            decodedAny = true;
            std::optional<double> at;
            if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
                at = SecondsOf(frame->best_effort_timestamp, soundTrack.time_base);
            timeline.Deliver(resampler.Convert(*frame), at);
            av_frame_unref(frame.get());
        }
    };

    double told = 0;
    if (progress) progress(told);
    int read = 0;
    while ((read = av_read_frame(input_.get(), packet.get())) >= 0) {
        if (packet->stream_index == soundStream_) {
            if (progress && packet->pts != AV_NOPTS_VALUE && durationSeconds_ > 0) {
                const double done = std::clamp(
                    (SecondsOf(packet->pts, soundTrack.time_base) - StartSeconds(soundTrack)) / durationSeconds_, 0.0, 1.0);
                if (done - told >= ProgressStep) progress(told = done);
            }
            if (const int sent = avcodec_send_packet(decoder_.get(), packet.get()); sent != AVERROR_INVALIDDATA)
                CheckFfmpeg(sent, DecodeFailure);
            receiveFrames();
        }
        av_packet_unref(packet.get());
    }
    if (read != AVERROR_EOF) CheckFfmpeg(read, DecodeFailure);
    CheckFfmpeg(avcodec_send_packet(decoder_.get(), nullptr), DecodeFailure);
    receiveFrames();
    if (!decodedAny) CheckFfmpeg(AVERROR_INVALIDDATA, DecodeFailure);
    timeline.Deliver(resampler.Flush(), std::nullopt);
    if (progress) progress(1);
}

}  // namespace cuesmith
