/*
 * Unwraps an expected EInOutError from an action, and checks its message against the one rebuilt
 * from its code or its system error number.
 */
#include "tests/conversion/InOutFailures.h"

#include "runtime/Exceptions.h"
#include "runtime/InOutErrors.h"

#include <gtest/gtest.h>

namespace cuesmith {

namespace {

// The message that the failure's code and system error number give.
std::string MessageOf(const EInOutError& error)
{
    // With no system error, the code alone gives the message; otherwise ThrowInOutError rebuilds
    // the failure, and its message is taken.
    if (error.SystemError == 0) return EInOutError(error.ErrorCode).what();
    try {
        ThrowInOutError(error.SystemError);
    } catch (const EInOutError& rebuilt) {
        return rebuilt.what();
    }
}

}  // namespace

int InOutErrorCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.what(), MessageOf(error));
        return error.ErrorCode;
    }
    ADD_FAILURE() << "no EInOutError";
    return 0;
}

}  // namespace cuesmith
