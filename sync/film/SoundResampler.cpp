#include "sync/film/SoundResampler.h"

#include "runtime/Translation.h"
#include "sync/film/FfmpegError.h"
#include "sync/film/SpeechSound.h"

extern "C" {
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace cuesmith {

namespace {
constexpr const char* DecodeFailure = N_("cannot be decoded");
// An eighth of FFmpeg's default (32), whose resampling took a fifth of a sync's time. Measured at
// 16 kHz against 16: one core's sync took 12 % less time (8: 5 %) and the realistic films' phi
// stayed within 0.003, recall within 0.01. The length counts in output samples, so that at 8 kHz a
// filter of the same size costs what it did at 16 kHz; there, against 8, 16 and 32, the realistic
// films' phi averages 0.418 for each, and only the 5.1 film hears less (recall 0.52 against 0.55,
// phi 0.349 against 0.360-0.364), where the shorter filter lets sound from just above 4 kHz fold
// into the detector's top band.
constexpr int FilterSize = 4;
}

std::span<const std::int16_t> SoundResampler::Convert(const AVFrame& frame, int skip)
{
    Prepare(frame);
    if (skip == 0) return Run(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const int channels = frame.ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    const int offset = skip * av_get_bytes_per_sample(format) * (planar ? 1 : channels);
    std::vector<const std::uint8_t*> planes(static_cast<std::size_t>(planar ? channels : 1));
    for (std::size_t i = 0; i < planes.size(); ++i) planes[i] = frame.extended_data[i] + offset;
    return Run(planes.data(), frame.nb_samples - skip);
}

std::span<const std::int16_t> SoundResampler::Flush()
{
    if (!resampler_) return {};
    return Run(nullptr, 0);
}

void SoundResampler::Prepare(const AVFrame& frame)
{
    if (resampler_ && frame.format == inputFormat_ && frame.sample_rate == inputRate_ &&
        av_channel_layout_compare(&frame.ch_layout, inputLayout_.get()) == 0)
        return;

    ChannelLayoutHolder layout;
    // A decoder that knows only the number of channels leaves their order unspecified.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(layout.get(), frame.ch_layout.nb_channels);
    else
        CheckFfmpeg(av_channel_layout_copy(layout.get(), &frame.ch_layout), DecodeFailure);

    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* made = nullptr;
    const int result = swr_alloc_set_opts2(&made, &mono, AV_SAMPLE_FMT_S16, SpeechSampleRate, layout.get(),
                                           static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    ResamplerHolder resampler(made);
    CheckFfmpeg(result, DecodeFailure);
    CheckFfmpeg(av_opt_set_int(resampler.get(), "filter_size", FilterSize, 0), DecodeFailure);
    CheckFfmpeg(swr_init(resampler.get()), DecodeFailure);

    av_channel_layout_uninit(inputLayout_.get());
    CheckFfmpeg(av_channel_layout_copy(inputLayout_.get(), &frame.ch_layout), DecodeFailure);
    resampler_ = std::move(resampler);
    inputFormat_ = frame.format;
    inputRate_ = frame.sample_rate;
}

std::span<const std::int16_t> SoundResampler::Run(const std::uint8_t** input, int inputSamples)
{
    const int room = CheckFfmpeg(swr_get_out_samples(resampler_.get(), inputSamples), DecodeFailure);
    output_.resize(static_cast<std::size_t>(room));
    auto* out = reinterpret_cast<std::uint8_t*>(output_.data());
    const int made = CheckFfmpeg(swr_convert(resampler_.get(), &out, room, input, inputSamples), DecodeFailure);
    return {output_.data(), static_cast<std::size_t>(made)};
}

}  // namespace cuesmith
