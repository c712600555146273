#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>

namespace cuesmith::realistic {

// Draws from a fixed-seed std::mt19937 with the arithmetic written here, not the standard library's
// distributions, whose results differ between library versions: the same seed makes the same film.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // In [0, 1), from 24 bits.
    double Unit() { return static_cast<double>(engine_() >> 8) * (1.0 / 16777216.0); }
    double Uniform(double low, double high) { return low + (high - low) * Unit(); }
    // Spread evenly on a log scale, as durations of lines and pauses are.
    double LogUniform(double low, double high) { return low * std::pow(high / low, Unit()); }
    std::size_t Index(std::size_t count) { return static_cast<std::size_t>(Unit() * static_cast<double>(count)); }
    bool Chance(double probability) { return Unit() < probability; }
    // White noise in [-1, 1).
    float Noise() { return static_cast<float>(2 * Unit() - 1); }

private:
    std::mt19937 engine_;
};

}  // namespace cuesmith::realistic
