#pragma once

#include <fftw3.h>

#include <memory>
#include <type_traits>

namespace cuesmith {

// Owners of FFTW's single-precision plans and of its aligned buffers.
struct FftwPlanDestroyer {
    void operator()(fftwf_plan plan) const { fftwf_destroy_plan(plan); }
};
struct FftwBufferFreer {
    void operator()(void* buffer) const { fftwf_free(buffer); }
};

using FftwPlanHolder = std::unique_ptr<std::remove_pointer_t<fftwf_plan>, FftwPlanDestroyer>;
using FftwComplexBuffer = std::unique_ptr<fftwf_complex[], FftwBufferFreer>;

}  // namespace cuesmith
