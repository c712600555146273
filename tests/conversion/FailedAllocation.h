#pragma once

namespace cuesmith::testing {

// Makes the next allocation by operator new in this program fail with std::bad_alloc (the test
// program replaces the global operator new and delete for that).
void FailNextAllocation();

}  // namespace cuesmith::testing
