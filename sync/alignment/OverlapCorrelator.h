#pragma once

#include "sync/ActivitySeries.h"
#include "sync/alignment/FftwHolders.h"

#include <cstddef>
#include <cstdint>

namespace cuesmith {

// How many steps are on in both a reference series and another series moved by a lag, for every
// lag at once: by FFT cross-correlation in single precision, exact once rounded for any series of
// the length of a film. At lag k, step j of the other series lies on step j + k of the reference.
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
    std::size_t bins_;
    FftwComplexBuffer referenceSpectrum_;
    // Real input and complex spectrum in place, then the overlaps.
    FftwComplexBuffer work_;
    FftwPlanHolder forward_;
    FftwPlanHolder inverse_;
};

}  // namespace cuesmith
