#pragma once

namespace cuesmith {

// Exact arithmetic on fractions and frames needs products of two 64-bit magnitudes.
__extension__ typedef unsigned __int128 UInt128;
__extension__ typedef __int128 Int128;

}  // namespace cuesmith
