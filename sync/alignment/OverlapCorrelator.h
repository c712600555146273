#pragma once

#include "sync/ActivitySeries.h"
#include "sync/alignment/FftwHolders.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace cuesmith {

// Both series summed over blocks of CoarseSteps steps (block i holds steps [CoarseSteps i,
// CoarseSteps (i + 1))): the coarse grid on which every lag is scored first, at a sixteenth of the
// cost of the steps themselves; the lags around the best ones are then counted exactly
// (ReferenceCounts.h).
inline constexpr std::int64_t CoarseSteps = 4;

// One series' block overlaps with the reference (OverlapCorrelator): the sum over blocks i of the
// series' block i times the reference's block i + lag, for lags of blocks from -(the series'
// blocks - 1) to the reference's blocks - 1.
class BlockOverlaps {
public:
    std::int64_t At(std::int64_t lag) const;

private:
    friend class OverlapCorrelator;
    BlockOverlaps(FftwRealBuffer values, std::size_t length) : values_(std::move(values)), length_(length) {}

    // The correlation as FFTW's inverse leaves it, multiplied by the length.
    FftwRealBuffer values_;
    std::size_t length_;
};

// How far a reference series and other series moved by a lag of blocks overlap, for every lag at
// once, by FFT cross-correlation in double precision: exact once rounded for any series up to
// MaximumSeriesHours. At lag m, block i of the other lies on block i + m of the reference; the sum
// is about CoarseSteps times the number of steps on in both at the lag of CoarseSteps * m steps
// (each of the other's steps meets the reference's steps up to CoarseSteps - 1 either side: the
// overlaps of those lags, weighted down with their distance). Its memory is a buffer of 8 bytes
// per block of the reference and the longest other together, one more for each series being
// correlated, and FFTW's tables (the real-to-real transforms in place, whose tables are the
// smallest). FFTW plans it when it is made, so that only one may be made at a time.
class OverlapCorrelator {
public:
    // Transforms the reference once; every series correlated later is at most longestOther long.
    OverlapCorrelator(const ActivitySeries& reference, std::size_t longestOther);

    // Correlates other with the reference; on any number of threads at once. Throws ESyncError for a
    // series longer than longestOther, EOutOfMemory.
    BlockOverlaps Correlate(const ActivitySeries& other) const;

private:
    // Loads series' block sums into buffer, zero beyond its end, and transforms it in place.
    void Transform(const ActivitySeries& series, double* buffer) const;

    std::size_t longestOther_;
    std::size_t length_;
    // Spectra in FFTW's half-complex order: the real parts of bins 0 to length / 2, then the
    // imaginary parts of bins length / 2 - 1 down to 1.
    FftwRealBuffer referenceSpectrum_;
    FftwPlanHolder forward_;
    FftwPlanHolder inverse_;
};

}  // namespace cuesmith
