#pragma once

#include <fftw3.h>

#include <memory>
#include <type_traits>

namespace cuesmith {

// Owners of FFTW's double-precision plans and of its aligned buffers.
struct FftwPlanDestroyer {
    void operator()(fftw_plan plan) const { fftw_destroy_plan(plan); }
};
struct FftwBufferFreer {
    void operator()(void* buffer) const { fftw_free(buffer); }
};

using FftwPlanHolder = std::unique_ptr<std::remove_pointer_t<fftw_plan>, FftwPlanDestroyer>;
using FftwRealBuffer = std::unique_ptr<double[], FftwBufferFreer>;

}  // namespace cuesmith
