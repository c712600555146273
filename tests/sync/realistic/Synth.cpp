/*
 * Synthesises sound effects and the two continuous bed noises from a Random, so a seed fixes every
 * sample. MakeEffect draws an effect's length and filter cut-offs, builds it sample by sample from
 * a sine sweep or filtered noise under an exponential decay, and scales it to peak 1. RoomTone and
 * Murmur keep filter and phase state between calls, so each Next yields the following sample of
 * one continuous stream.
 */
#include "tests/sync/realistic/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cuesmith::realistic {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// The coefficient of a one-pole low-pass filter at the cut-off frequency.
float OnePole(double hertz) { return static_cast<float>(1 - std::exp(-TwoPi * hertz / SampleRate)); }

void ScaleToPeak(Sound& sound)
{
    float peak = 0;
    for (float sample : sound.Samples) peak = std::max(peak, std::abs(sample));
    // An all-zero sound is left as it is rather than divided by zero.
    if (peak > 0)
        for (float& sample : sound.Samples) sample /= peak;
}

}  // namespace

Sound MakeEffect(Effect effect, Random& random)
{
    Sound sound;
    // Filter states, reset to zero for each effect.
    float low = 0, high = 0;
    switch (effect) {
    case Effect::Thump: {
        // A falling low tone with a click: a door, a body, a kick.
        const double seconds = random.Uniform(0.15, 0.45), start = random.Uniform(60, 110), end = random.Uniform(30, 50);
        sound.Samples.resize(FramesOf(seconds));
        double phase = 0;
        for (std::size_t i = 0; i < sound.Samples.size(); ++i) {
            const double t = SecondsOf(i), share = t / seconds;
            // Phase adds up the instantaneous frequency, so the sweep from start to end Hz has no
            // jumps.
            phase += TwoPi * (start + (end - start) * share) / SampleRate;
            // The click is 4 ms of noise fading linearly to nothing.
            const double click = t < 0.004 ? random.Noise() * (1 - t / 0.004) : 0;
            // The decay reaches e^-9 at the end of the sound.
            sound.Samples[i] = static_cast<float>((std::sin(phase) * std::exp(-t * 9 / seconds)) + 0.5 * click);
        }
        break;
    }
    case Effect::Crash: {
        // Bright noise that rings out: glass, metal, a cymbal.
        const double seconds = random.Uniform(0.5, 1.6);
        const float cut = OnePole(random.Uniform(1500, 4000));
        sound.Samples.resize(FramesOf(seconds));
        for (std::size_t i = 0; i < sound.Samples.size(); ++i) {
            const float noise = random.Noise();
            low += cut * (noise - low);
            const double t = SecondsOf(i);
            // Noise minus its low-pass is high-passed noise; the first 3 ms ramp up to avoid a
            // step.
            sound.Samples[i] = static_cast<float>((noise - low) * std::exp(-t * 5 / seconds) * std::min(1.0, t / 0.003));
        }
        break;
    }
    case Effect::Burst: {
        // A short band of noise: a shot, a slam, a blow.
        const double seconds = random.Uniform(0.05, 0.2);
        const float lowCut = OnePole(random.Uniform(2000, 5000)), highCut = OnePole(random.Uniform(150, 400));
        // Three times the drawn length, so the exp(-3 t / seconds) tail decays to e^-9.
        sound.Samples.resize(FramesOf(seconds * 3));
        for (std::size_t i = 0; i < sound.Samples.size(); ++i) {
            low += lowCut * (random.Noise() - low);
            // low is low-passed at 2-5 kHz and high low-passes that at 150-400 Hz, so low - high
            // is the band between.
            high += highCut * (low - high);
            const double t = SecondsOf(i);
            sound.Samples[i] = static_cast<float>((low - high) * std::exp(-t * 3 / seconds));
        }
        break;
    }
    case Effect::Rumble: {
        // Deep noise that swells and dies: an explosion far off, thunder, a passing lorry.
        const double seconds = random.Uniform(1.0, 2.5), rise = random.Uniform(0.03, 0.3);
        const float cut = OnePole(random.Uniform(80, 250));
        sound.Samples.resize(FramesOf(seconds));
        for (std::size_t i = 0; i < sound.Samples.size(); ++i) {
            low += cut * (random.Noise() - low);
            // Two poles at the same cut-off in series give a steeper low-pass.
            high += cut * (low - high);
            const double t = SecondsOf(i);
            // Rises linearly over rise seconds, then decays from the end of the rise.
            sound.Samples[i] = static_cast<float>(high * std::min(1.0, t / rise) * std::exp(-(t - std::min(t, rise)) * 4 / seconds));
        }
        break;
    }
    }
    ScaleToPeak(sound);
    return sound;
}

float RoomTone::Next()
{
    // Pink noise after Paul Kellet's economy filter, then a gentle low-pass: air and distant traffic.
    const float white = random_.Noise();
    b0_ = 0.99765F * b0_ + white * 0.0990460F;
    b1_ = 0.96300F * b1_ + white * 0.2965164F;
    b2_ = 0.57000F * b2_ + white * 1.0526913F;
    const float pink = b0_ + b1_ + b2_ + white * 0.1848F;
    lowPass_ += OnePole(3000) * (pink - lowPass_);
    phase_ += TwoPi * 50 / SampleRate;
    // Wrapping keeps the phase small so its sine stays precise over a long film.
    if (phase_ > TwoPi) phase_ -= TwoPi;
    // 50 Hz hum with its third harmonic at 150 Hz.
    const double hum = 0.08 * std::sin(phase_) + 0.04 * std::sin(3 * phase_);
    return static_cast<float>(lowPass_ + hum);
}

float Murmur::Next()
{
    const float white = random_.Noise();
    lowPass_ += OnePole(2500) * (white - lowPass_);
    // A one-pole high-pass, y = 0.92 (y + x - previous x), takes the lowest frequencies out of the
    // low-passed noise.
    highPass_ = 0.92F * (highPass_ + lowPass_ - lastInput_);
    lastInput_ = lowPass_;
    swellPhase_ += TwoPi * swellRate_ / SampleRate;
    if (swellPhase_ > TwoPi) {
        swellPhase_ -= TwoPi;
        // Each full cycle draws a new rate of 0.3-1.2 Hz, so the swells do not repeat evenly.
        swellRate_ = random_.Uniform(0.3, 1.2);
    }
    // The swell ranges from 0.4 to 1.6.
    swell_ = 1 + 0.6 * std::sin(swellPhase_);
    return static_cast<float>(highPass_ * swell_);
}

}  // namespace cuesmith::realistic
