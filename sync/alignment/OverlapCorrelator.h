#pragma once

#include "sync/ActivitySeries.h"
#include "sync/alignment/FftwHolders.h"

#include <cstddef>
#include <cstdint>

namespace cuesmith {

// How many steps are on in both a reference series and another series moved by a lag, for every
// lag at once: by FFT cross-correlation in double precision, exact once rounded for any series up
// to MaximumSeriesHours (single precision rounds some lags of a dense five-hour series wrong). At lag
// k, step j of the other series lies on step j + k of the reference. Its memory is two buffers of
// 8 bytes per step of the reference and the longest other together, and FFTW's tables (48 MiB for a
// three-hour film and cues stretched by 25/24000*1001): the real-to-real transforms in place, where
// the real-to-complex ones, three times as fast, take 20 to 40 MiB more for their tables.
class OverlapCorrelator {
public:
    // Transforms the reference once; every series correlated later is at most longestOther long.
    OverlapCorrelator(const ActivitySeries& reference, std::size_t longestOther);

    // Correlates other with the reference; the overlaps can then be read, for lags from
    // -(other.Size() - 1) to reference size - 1.
    void Correlate(const ActivitySeries& other);
    std::int64_t Overlap(std::int64_t lag) const;

private:
    // Loads series into the work buffer, zero beyond its end, and transforms it in place.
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
