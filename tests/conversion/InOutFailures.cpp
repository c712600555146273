#include "InOutFailures.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

namespace cuesmith {

int InOutErrorCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), EInOutError(error.ErrorCode).what());
        return error.ErrorCode;
    }
    ADD_FAILURE() << "no EInOutError";
    return 0;
}

}  // namespace cuesmith
