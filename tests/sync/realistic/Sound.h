#pragma once

#include <cstddef>
#include <vector>

namespace cuesmith::realistic {

// Every sound of the mixer runs at this rate; ffmpeg resamples the mix to the film's 48 kHz.
inline constexpr int SampleRate = 24000;

inline std::size_t FramesOf(double seconds) { return static_cast<std::size_t>(seconds * SampleRate + 0.5); }
inline double SecondsOf(std::size_t frames) { return static_cast<double>(frames) / SampleRate; }

// Interleaved samples, full scale 1.
struct Sound {
    int Channels = 1;
    std::vector<float> Samples;

    std::size_t Frames() const { return Samples.size() / static_cast<std::size_t>(Channels); }
    double Seconds() const { return SecondsOf(Frames()); }
};

// Root mean square over all channels of the frames [from, from + count).
double RmsOf(const Sound& sound, std::size_t from, std::size_t count);

}  // namespace cuesmith::realistic
