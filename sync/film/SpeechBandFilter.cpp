#include "sync/film/SpeechBandFilter.h"

#include "sync/film/SpeechSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cuesmith {

namespace {

// Below most voices' fundamentals but above most rumble and bass: 150 Hz let through false speech
// 0.071 against 0.056, 400 Hz cost recall (0.74 against 0.77), at the film's own level.
constexpr double CutHertz = 250;
// 10 dB below the film's own level (see the header's figures).
constexpr double Level = 0.3;

// Far enough above every sample that adding it leaves no fraction: the sum rounds to the nearest
// whole number, a half to the even one, as the processor rounds (2^52 + 2^51).
constexpr double RoundingOffset = 6755399441055744.0;

// As std::clamp(std::lrint(value), -32768, 32767), without the call to the library, which took a
// third of the filter's time, and without branches: the clamp as a minimum and a maximum.
std::int16_t Rounded(double value)
{
    const double clamped = std::min(std::max(value, -32768.0), 32767.0);
    return static_cast<std::int16_t>((clamped + RoundingOffset) - RoundingOffset);
}

}  // namespace

SpeechBandFilter::SpeechBandFilter()
{
    // The bilinear transform of a Butterworth high-pass; Q of 1/sqrt(2) for each section gives the
    // flat pass band of two such in a row closely enough for a detector's input.
    const double w = 2 * std::numbers::pi * CutHertz / SpeechSampleRate;
    const double cosine = std::cos(w), alpha = std::sin(w) / std::numbers::sqrt2;
    const double a0 = 1 + alpha;
    secondGain_ = (1 + cosine) / 2 / a0;
    // The level applies once, at the input.
    firstGain_ = Level * secondGain_;
    a1_ = -2 * cosine / a0;
    a2_ = (1 - alpha) / a0;
}

void SpeechBandFilter::Filter(std::span<const std::int16_t> samples, std::span<std::int16_t> out)
{
    // The state on copies, which stay in registers where the members would be stored and loaded
    // again for every sample.
    auto [first, second] = sections_;
    const double firstGain = firstGain_, secondGain = secondGain_, a1 = a1_, a2 = a2_;
    // The last output's term last: each output waits for one product and one subtraction of the
    // output before it.
    const auto section = [a1, a2](Section& state, double gain, double x) {
        const double y = gain * (x - 2 * state.X1 + state.X2) - a2 * state.Y2 - a1 * state.Y1;
        state.X2 = state.X1, state.X1 = x, state.Y2 = state.Y1, state.Y1 = y;
        return y;
    };
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] = Rounded(section(second, secondGain, section(first, firstGain, samples[i])));
    sections_ = {first, second};
}

}  // namespace cuesmith
