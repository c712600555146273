#pragma once

#include <stdexcept>

namespace cuesmith {

// A command line that cannot be carried out as given; what() says why. Nothing has been converted.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace cuesmith
