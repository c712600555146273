#include "sync/alignment/OverlapCorrelator.h"

#include "sync/SyncErrors.h"

#include "runtime/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace cuesmith {

namespace {

std::size_t Blocks(std::size_t steps)
{
    return (steps + CoarseSteps - 1) / CoarseSteps;
}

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

FftwRealBuffer RealBuffer(std::size_t count)
{
    FftwRealBuffer buffer(fftw_alloc_real(count));
    if (!buffer) throw EOutOfMemory();
    return buffer;
}

// In place on buffers of FFTW's own alignment, as every buffer of RealBuffer has, so that the plan
// runs on any of them.
FftwPlanHolder Plan(std::size_t length, double* buffer, fftw_r2r_kind kind)
{
    fftw_plan plan = fftw_plan_r2r_1d(static_cast<int>(length), buffer, buffer, kind, FFTW_ESTIMATE);
    if (!plan) throw ESyncError("FFTW cannot plan the cross-correlation");
    return FftwPlanHolder(plan);
}

}  // namespace

std::int64_t BlockOverlaps::At(std::int64_t lag) const
{
    const auto length = static_cast<std::int64_t>(length_);
    const auto index = static_cast<std::size_t>(lag < 0 ? lag + length : lag);
    return std::llround(values_[index] / static_cast<double>(length_));
}

OverlapCorrelator::OverlapCorrelator(const ActivitySeries& reference, std::size_t longestOther)
    // Room for every lag without the ends wrapping onto each other.
    : longestOther_(longestOther),
      length_(FastLength(Blocks(reference.Size()) + Blocks(longestOther))),
      referenceSpectrum_(RealBuffer(length_)),
      forward_(Plan(length_, referenceSpectrum_.get(), FFTW_R2HC)),
      inverse_(Plan(length_, referenceSpectrum_.get(), FFTW_HC2R))
{
    Transform(reference, referenceSpectrum_.get());
}

BlockOverlaps OverlapCorrelator::Correlate(const ActivitySeries& other) const
{
    if (other.Size() > longestOther_) throw ESyncError("a cue series is longer than the correlation was made for");
    FftwRealBuffer work = RealBuffer(length_);
    Transform(other, work.get());
    // The reference's spectrum times the conjugate of the other's: the correlation's spectrum. Bins
    // 0 and length / 2 (the length is even) are real.
    const double* reference = referenceSpectrum_.get();
    double* spectrum = work.get();
    spectrum[0] *= reference[0];
    spectrum[length_ / 2] *= reference[length_ / 2];
    for (std::size_t bin = 1, imaginary = length_ - 1; bin < imaginary; ++bin, --imaginary) {
        const double a = reference[bin], b = reference[imaginary];
        const double c = spectrum[bin], d = spectrum[imaginary];
        spectrum[bin] = a * c + b * d;
        spectrum[imaginary] = b * c - a * d;
    }
    fftw_execute_r2r(inverse_.get(), spectrum, spectrum);
    return {std::move(work), length_};
}

void OverlapCorrelator::Transform(const ActivitySeries& series, double* buffer) const
{
    const auto steps = series.Steps();
    std::fill(buffer, buffer + length_, 0.0);
    for (std::size_t step = 0; step < steps.size(); ++step) buffer[step / CoarseSteps] += steps[step];
    fftw_execute_r2r(forward_.get(), buffer, buffer);
}

}  // namespace cuesmith
