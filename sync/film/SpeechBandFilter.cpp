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

// As std::clamp(std::lround(value), -32768, 32767), without the call to the library that took a
// third of the filter's time: truncated, then the rest of a half or more away from zero.
std::int16_t Rounded(double value)
{
    const double clamped = std::clamp(value, -32768.0, 32767.0);
    auto whole = static_cast<std::int32_t>(clamped);
    const double rest = clamped - static_cast<double>(whole);
    whole += (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
    return static_cast<std::int16_t>(whole);
}

}  // namespace

double SpeechBandFilter::Section::operator()(double x)
{
    const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    X2 = X1, X1 = x, Y2 = Y1, Y1 = y;
    return y;
}

SpeechBandFilter::SpeechBandFilter()
{
    // The bilinear transform of a Butterworth high-pass; Q of 1/sqrt(2) for each section gives the
    // flat pass band of two such in a row closely enough for a detector's input.
    const double w = 2 * std::numbers::pi * CutHertz / SpeechSampleRate;
    const double cosine = std::cos(w), alpha = std::sin(w) / std::numbers::sqrt2;
    const double a0 = 1 + alpha;
    for (Section& section : sections_) {
        section.B0 = (1 + cosine) / 2 / a0;
        section.B1 = -(1 + cosine) / a0;
        section.B2 = section.B0;
        section.A1 = -2 * cosine / a0;
        section.A2 = (1 - alpha) / a0;
    }
    // The level applies once, at the input.
    sections_[0].B0 *= Level;
    sections_[0].B1 *= Level;
    sections_[0].B2 *= Level;
}

void SpeechBandFilter::Filter(std::span<const std::int16_t> samples, std::span<std::int16_t> out)
{
    // The sections on copies, which stay in registers where the members would be stored and loaded
    // again for every sample.
    auto [first, second] = sections_;
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = Rounded(second(first(samples[i])));
    sections_ = {first, second};
}

}  // namespace cuesmith
