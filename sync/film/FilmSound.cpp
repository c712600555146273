#include "sync/film/FilmSound.h"

#include "runtime/Translation.h"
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
#include <cstdio>
#include <string>
#include <vector>

namespace cuesmith {

namespace {

constexpr const char* OpenFailure = N_("cannot be opened");
constexpr const char* DecodeFailure = N_("cannot be decoded");

// What probing a film's streams may read: FFmpeg's own defaults, stated so that the bound is this
// program's. Five seconds of a film find the rate of its frames; pictures are decoded one thread at
// a time and only until their parameters are known (a 4K H.264 film's: 0.3 s, 42 MiB; bench/film_open.sh).
constexpr std::int64_t ProbeBytes = 5'000'000;
constexpr std::int64_t ProbeMicroseconds = 5'000'000;
// A film with more streams than this is no film: a Blu-ray disc's transport stream has about 30.
constexpr unsigned MaximumStreams = 100;

// "sound track 1 has 957123457 samples a second; the most is 768000", or none for sound that may be read.
std::optional<std::string> SoundBeyondLimits(const AVCodecParameters& sound, int number)
{
    const std::string track = std::to_string(number);
    if (sound.sample_rate > MaximumSoundRate) {
        const auto samples = static_cast<std::uint64_t>(sound.sample_rate);
        return Format(NGettext("sound track %1$s has %2$s sample a second; the most is %3$s",
                               "sound track %1$s has %2$s samples a second; the most is %3$s", samples),
                      {track, std::to_string(samples), std::to_string(MaximumSoundRate)});
    }
    if (sound.ch_layout.nb_channels > MaximumSoundChannels) {
        const auto channels = static_cast<std::uint64_t>(sound.ch_layout.nb_channels);
        return Format(NGettext("sound track %1$s has %2$s channel; the most is %3$s", "sound track %1$s has %2$s channels; the most is %3$s",
                               channels),
                      {track, std::to_string(channels), std::to_string(MaximumSoundChannels)});
    }
    return std::nullopt;
}

// "100:00:00"
std::string ClockText(std::int64_t seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

SoundTrack TrackOf(const AVStream& stream, int number)
{
    SoundTrack track;
    track.Number = number;
    const AVDictionaryEntry* language = av_dict_get(stream.metadata, "language", nullptr, 0);
    track.Language = ShownTag(language ? language->value : nullptr);
    // ISO 639's code for a language not stated.
    if (track.Language == "und") track.Language.clear();
    const AVDictionaryEntry* title = av_dict_get(stream.metadata, "title", nullptr, 0);
    track.Title = ShownTag(title ? title->value : nullptr);
    track.IsDefault = (stream.disposition & AV_DISPOSITION_DEFAULT) != 0;
    return track;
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

FilmSound::FilmSound(const std::filesystem::path& film, std::optional<int> track) : film_(film)
{
    KeepFfmpegLogQuiet();
    input_.reset(avformat_alloc_context());
    if (!input_) throw EFilmError(std::string(_(OpenFailure)) + ": " + FfmpegMessage(AVERROR(ENOMEM)));
    input_->probesize = ProbeBytes;
    input_->max_analyze_duration = ProbeMicroseconds;
    input_->max_streams = MaximumStreams;
    // On failure FFmpeg frees the context itself.
    AVFormatContext* opened = input_.release();
    const int openResult = avformat_open_input(&opened, film.c_str(), nullptr, nullptr);
    input_.reset(opened);
    CheckFfmpeg(openResult, OpenFailure);

    // Sound that its header declares beyond any film's is not probed: decoding it, or resampling
    // it, could cost gigabytes. It is refused below if it is the track asked for.
    for (unsigned i = 0; i < input_->nb_streams; ++i) {
        AVStream& stream = *input_->streams[i];
        if (stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO && SoundBeyondLimits(*stream.codecpar, 0))
            stream.discard = AVDISCARD_ALL;
    }
    // Video is probed as well: its real frame rate is known only from its frames' timestamps.
    CheckFfmpeg(avformat_find_stream_info(input_.get(), nullptr), OpenFailure);

    std::vector<int> soundStreams;
    for (unsigned i = 0; i < input_->nb_streams; ++i) {
        const AVStream& stream = *input_->streams[i];
        if (stream.codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
        soundStreams.push_back(static_cast<int>(i));
        tracks_.push_back(TrackOf(stream, static_cast<int>(tracks_.size()) + 1));
    }
    if (soundStreams.empty()) throw EFilmError(_("has no sound track"));
    const AVCodec* codec = nullptr;
    if (track) {
        const std::size_t count = soundStreams.size();
        if (*track < 1 || static_cast<std::size_t>(*track) > count) {
            throw EFilmError(Format(NGettext("has no sound track %1$s; it has %2$s", "has no sound track %1$s; it has %2$s", count),
                                    {std::to_string(*track), std::to_string(count)}));
        }
        soundStream_ = soundStreams[static_cast<std::size_t>(*track - 1)];
        codec = avcodec_find_decoder(input_->streams[soundStream_]->codecpar->codec_id);
        if (!codec) CheckFfmpeg(AVERROR_DECODER_NOT_FOUND, DecodeFailure);
    } else {
        const int best = av_find_best_stream(input_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (best == AVERROR_DECODER_NOT_FOUND) CheckFfmpeg(best, DecodeFailure);
        soundStream_ = CheckFfmpeg(best, OpenFailure);
    }
    track_ = static_cast<int>(std::find(soundStreams.begin(), soundStreams.end(), soundStream_) - soundStreams.begin());
    const AVStream& soundTrack = *input_->streams[soundStream_];
    if (const auto beyond = SoundBeyondLimits(*soundTrack.codecpar, Track().Number))
        throw EFilmError(std::string(_(OpenFailure)) + ": " + *beyond);

    // Only a length that the container declares is judged here; one estimated from timestamps
    // (MPEG-TS) may be thrown off by a jump in them, which the decoding takes as silence.
    if (input_->duration_estimation_method == AVFMT_DURATION_FROM_STREAM &&
        input_->duration > std::int64_t{LongestFilmHours} * 3600 * AV_TIME_BASE) {
        throw EFilmError(std::string(_(OpenFailure)) + ": " +
                         Format(NGettext("it declares a length of %1$s; the longest film allowed is %2$s hour",
                                         "it declares a length of %1$s; the longest film allowed is %2$s hours", LongestFilmHours),
                                {ClockText(input_->duration / AV_TIME_BASE), std::to_string(LongestFilmHours)}));
    }

    const int video = av_find_best_stream(input_.get(), AVMEDIA_TYPE_VIDEO, -1, soundStream_, nullptr, 0);
    // Cover art is a picture, not a film.
    const AVStream* picture = nullptr;
    if (video >= 0 && !(input_->streams[video]->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
        picture = input_->streams[video];
        const AVRational guessed = av_guess_frame_rate(input_.get(), input_->streams[video], nullptr);
        videoFrameRate_ = ChooseFilmFrameRate(KnownRate(guessed.num, guessed.den),
                                              KnownRate(picture->avg_frame_rate.num, picture->avg_frame_rate.den));
    }

    // A subtitle's frame f is shown at the picture's start + f / rate, a sound sample at the sound's
    // start + its time: the picture's start is the origin that both are measured from.
    originSeconds_ = picture && picture->start_time != AV_NOPTS_VALUE ? StartSeconds(*picture) : StartSeconds(soundTrack);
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

std::optional<PositiveFraction> FilmSound::VideoFrameRate() const
{
    if (!videoFrameRate_) return std::nullopt;
    return videoFrameRate_->Rate;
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
