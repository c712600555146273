#pragma once

#include "sync/ActivitySeries.h"
#include "sync/alignment/FftwHolders.h"

#include <cstddef>
#include <cstdint>

namespace cuesmith {

// Both series summed over blocks of CoarseSteps steps (block i holds steps [CoarseSteps i,
// CoarseSteps (i + 1))): the coarse grid on which every lag is scored first, at a sixteenth of the
// cost of the steps themselves; the lags around the best ones are then counted exactly
// (ReferenceCounts.h).
inline constexpr std::int64_t CoarseSteps = 4;

// How far a reference series and another series moved by a lag of blocks overlap, for every lag at
// once: the sum over blocks i of the other's block i times the reference's block i + m, by FFT
// cross-correlation in double precision, exact once rounded for any series up to MaximumSeriesHours.
// At lag m, block i of the other lies on block i + m of the reference; the sum is about
// CoarseSteps times the number of steps on in both at the lag of CoarseSteps * m steps (each of the
// other's steps meets the reference's steps up to CoarseSteps - 1 either side: the overlaps of
// those lags, weighted down with their distance). Its memory is two buffers of 8 bytes per block of the reference and the longest other
// together, and FFTW's tables (the real-to-real transforms in place, whose tables are the smallest).
class OverlapCorrelator {
public:
    // Transforms the reference once; every series correlated later is at most longestOther long.
    OverlapCorrelator(const ActivitySeries& reference, std::size_t longestOther);

    // Correlates other with the reference; the block overlaps can then be read, for lags of blocks
    // from -(other's blocks - 1) to the reference's blocks - 1.
    void Correlate(const ActivitySeries& other);
    std::int64_t BlockOverlap(std::int64_t lag) const;

private:
    // Loads series' block sums into the work buffer, zero beyond its end, and transforms it in place.
    void Transform(const ActivitySeries& series);

    std::size_t longestOther_;
    std::size_t length_;
    // Spectra in FFTW's half-complex order: the real parts of bins 0 to length / 2, then the
    // imaginary parts of bins length / 2 - 1 down to 1.
    FftwRealBuffer referenceSpectrum_;
    // A series, then its spectrum in place, then the overlaps.
    FftwRealBuffer work_;
    FftwPlanHolder forward_;
    FftwPlanHolder inverse_;
};

}  // namespace cuesmith
