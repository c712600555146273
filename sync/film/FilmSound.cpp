#include "sync/film/FilmSound.h"

#include "sync/film/FfmpegError.h"
#include "sync/film/FilmDecoding.h"
#include "sync/film/SampleTimeline.h"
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

constexpr const char* OpenFailure = "cannot be opened";
constexpr const char* DecodeFailure = "cannot be decoded";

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

}  // namespace

FilmSound::FilmSound(const std::filesystem::path& film) : film_(film)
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
    if (sound == AVERROR_STREAM_NOT_FOUND) throw EFilmError("has no sound track");
    if (sound == AVERROR_DECODER_NOT_FOUND) throw EFilmError(std::string(DecodeFailure) + ": " + FfmpegMessage(sound));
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
    if (!decoder_) throw EFilmError(std::string(DecodeFailure) + ": " + FfmpegMessage(AVERROR(ENOMEM)));
    CheckFfmpeg(avcodec_parameters_to_context(decoder_.get(), soundTrack.codecpar), DecodeFailure);
    decoder_->pkt_timebase = soundTrack.time_base;
    // Every codec's channels are mixed by the resampler, not by the decoders that could (AC-3, DTS):
    // theirs is 3 dB louder, and the speech detection hears noise as speech the more, the louder.
    CheckFfmpeg(avcodec_open2(decoder_.get(), codec, nullptr), DecodeFailure);
}

void FilmSound::Decode(const SoundSink& sound, const ProgressSink& progress, unsigned threads)
{
    CheckFilmLength(durationSeconds_);
    SoundProgress told(sound, durationSeconds_, progress);
    DecodeFilmSound({film_, *input_, *decoder_, soundStream_, originSeconds_, durationSeconds_}, threads, told.Sink());
    told.Finish();
}

void FilmSound::Decode(const SampleSink& samples, const ProgressSink& progress)
{
    Decode(SilenceAsSamples(samples), progress);
}

}  // namespace cuesmith
