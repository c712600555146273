#include "sync/alignment/OverlapCorrelator.h"

#include "sync/SyncErrors.h"

#include "runtime/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cuesmith {

namespace {

// The least length from lengthNeeded on whose only prime factors are 2, 3, 5 and 7, on which FFTW
// is fast.
std::size_t FastLength(std::size_t lengthNeeded)
{
    for (std::size_t length = std::max<std::size_t>(lengthNeeded, 2);; ++length) {
        std::size_t rest = length;
        for (const std::size_t prime : {2, 3, 5, 7})
            while (rest % prime == 0) rest /= prime;
        if (rest == 1 && length % 2 == 0) return length;
    }
}

FftwComplexBuffer ComplexBuffer(std::size_t count)
{
    FftwComplexBuffer buffer(fftwf_alloc_complex(count));
    if (!buffer) throw EOutOfMemory();
    return buffer;
}

FftwPlanHolder Plan(fftwf_plan plan)
{
    if (!plan) throw ESyncError("FFTW cannot plan the cross-correlation");
    return FftwPlanHolder(plan);
}

}  // namespace

OverlapCorrelator::OverlapCorrelator(const ActivitySeries& reference, std::size_t longestOther)
    // Room for every lag without the ends wrapping onto each other.
    : longestOther_(longestOther),
      length_(FastLength(reference.Size() + longestOther)),
      bins_(length_ / 2 + 1),
      referenceSpectrum_(ComplexBuffer(bins_)),
      work_(ComplexBuffer(bins_))
{
    const int size = static_cast<int>(length_);
    auto* real = reinterpret_cast<float*>(work_.get());
    forward_ = Plan(fftwf_plan_dft_r2c_1d(size, real, work_.get(), FFTW_ESTIMATE));
    inverse_ = Plan(fftwf_plan_dft_c2r_1d(size, work_.get(), real, FFTW_ESTIMATE));
    Transform(reference);
    std::memcpy(referenceSpectrum_.get(), work_.get(), bins_ * sizeof(fftwf_complex));
}

void OverlapCorrelator::Correlate(const ActivitySeries& other)
{
    if (other.Size() > longestOther_) throw ESyncError("a cue series is longer than the correlation was made for");
    Transform(other);
    // The reference's spectrum times the conjugate of the other's: the correlation's spectrum.
    for (std::size_t bin = 0; bin < bins_; ++bin) {
        const float a = referenceSpectrum_[bin][0], b = referenceSpectrum_[bin][1];
        const float c = work_[bin][0], d = work_[bin][1];
        work_[bin][0] = a * c + b * d;
        work_[bin][1] = b * c - a * d;
    }
    fftwf_execute(inverse_.get());
}

std::int64_t OverlapCorrelator::Overlap(std::int64_t lag) const
{
    const auto length = static_cast<std::int64_t>(length_);
    const auto index = static_cast<std::size_t>(lag < 0 ? lag + length : lag);
    // FFTW's inverse leaves the values multiplied by the length.
    return std::llround(reinterpret_cast<const float*>(work_.get())[index] / static_cast<float>(length_));
}

void OverlapCorrelator::Transform(const ActivitySeries& series)
{
    auto* real = reinterpret_cast<float*>(work_.get());
    const auto steps = series.Steps();
    std::transform(steps.begin(), steps.end(), real, [](std::uint8_t on) { return static_cast<float>(on); });
    std::fill(real + steps.size(), real + 2 * bins_, 0.0f);
    fftwf_execute(forward_.get());
}

}  // namespace cuesmith
