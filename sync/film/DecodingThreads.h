#pragma once

namespace cuesmith {

// How many threads decode a film's sound: the cores this process may run on (its CPU affinity, as
// taskset sets it, and the machine's), at most 8, for the memory of the segments they decode ahead.
// At least 1.
unsigned DecodingThreads();

}  // namespace cuesmith
