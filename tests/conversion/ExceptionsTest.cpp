/*
 * Pins the messages of the runtime's error types. An EInOutError keeps its code and names it, or
 * falls back to "I/O error" and the number for a code with no name, and each math error has its
 * own fixed message.
 */
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace cuesmith {
namespace {

TEST(EInOutError, MessageFollowsTheCode)
{
    const struct {
        int code;
        std::string message;
    } cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {32, "I/O error 32"},
        {28, "I/O error 28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Only the code is given here; the message is derived from it.
        const EInOutError error(c.code);
        EXPECT_EQ(error.ErrorCode, c.code);
        EXPECT_EQ(error.what(), c.message);
    }
}

TEST(EMathError, MessagesNameTheFailure)
{
    EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
}

}  // namespace
}  // namespace cuesmith
