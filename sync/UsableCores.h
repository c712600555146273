#pragma once

namespace cuesmith {

// The cores this process may run on: its CPU affinity (as taskset sets it) and the machine's, at
// least 1.
unsigned UsableCores();

}  // namespace cuesmith
