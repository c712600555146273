#pragma once

#include <functional>

namespace cuesmith {

// The code of the EInOutError that the action throws, after checking that its message is the
// code's; a test failure, and 0, when it throws none.
int InOutErrorCodeOf(const std::function<void()>& action);

}  // namespace cuesmith
