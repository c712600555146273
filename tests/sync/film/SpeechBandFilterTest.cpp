// What the detector hears of a tone through the speech band filter: the level of the voice's band
// lowered by 10 dB, what lies below the cut at 250 Hz taken away, the same however it is cut.
#include "sync/film/SpeechBandFilter.h"
#include "sync/film/SpeechSound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace cuesmith {
namespace {

std::vector<std::int16_t> Tone(double hertz, double seconds)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * SpeechSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(10000 * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / SpeechSampleRate)));
    return samples;
}

double Rms(std::span<const std::int16_t> samples)
{
    double sum = 0;
    for (const std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(SpeechBandFilter, LowersTheVoicesBandAndTakesAwayWhatLiesBelow)
{
    struct Case {
        double Hertz, Least, Most;
    };
    // A fourth-order Butterworth high-pass: -6 dB at the cut, 24 dB an octave below it; all after
    // the level of 0.3.
    for (const Case& tone : {Case{50, 0, 0.001}, Case{125, 0.015, 0.022}, Case{250, 0.14, 0.16}, Case{500, 0.28, 0.3},
                             Case{1000, 0.295, 0.305}, Case{3000, 0.295, 0.305}}) {
        const std::vector<std::int16_t> in = Tone(tone.Hertz, 2);
        std::vector<std::int16_t> out(in.size());
        SpeechBandFilter filter;
        filter.Filter(in, out);
        // The second second, once the filter has settled.
        const auto settled = [](std::span<const std::int16_t> samples) { return samples.subspan(samples.size() / 2); };
        const double gain = Rms(settled(out)) / Rms(settled(in));
        EXPECT_GE(gain, tone.Least) << tone.Hertz << " Hz";
        EXPECT_LE(gain, tone.Most) << tone.Hertz << " Hz";
    }
}

TEST(SpeechBandFilter, FiltersAlikeInChunksOfAnyLength)
{
    const std::vector<std::int16_t> in = Tone(180, 1);
    std::vector<std::int16_t> whole(in.size()), chunked(in.size());
    SpeechBandFilter().Filter(in, whole);
    SpeechBandFilter filter;
    for (std::size_t at = 0, length = 1; at < in.size(); at += length, length = length * 3 % 997 + 1) {
        const std::size_t count = std::min(length, in.size() - at);
        filter.Filter(std::span(in).subspan(at, count), std::span(chunked).subspan(at, count));
    }
    EXPECT_EQ(chunked, whole);
}

}  // namespace
}  // namespace cuesmith
