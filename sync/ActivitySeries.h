#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cuesmith {

// The grid of every series: one step is 10 ms, the frame of the speech detector.
inline constexpr int StepsPerSecond = 100;

// On or off for each 10 ms step from the start of a film: speech heard, or a subtitle shown.
// A byte a step, so that three hours take about 1 MiB.
class ActivitySeries {
public:
    ActivitySeries() = default;
    explicit ActivitySeries(std::size_t size) : steps_(size, 0) {}

    std::size_t Size() const { return steps_.size(); }
    bool IsOn(std::size_t step) const { return steps_[step] != 0; }
    std::span<const std::uint8_t> Steps() const { return steps_; }
    std::size_t OnCount() const;

    void Append(bool on) { steps_.push_back(on ? 1 : 0); }
    // Turns on the steps [first, last), growing the series to last when it is shorter.
    void TurnOn(std::size_t first, std::size_t last);

private:
    std::vector<std::uint8_t> steps_;
};

}  // namespace cuesmith
