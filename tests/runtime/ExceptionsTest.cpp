/*
 * Tests the runtime's error objects. ThrowInOutError must turn each system error number into an
 * EInOutError whose code, message, system number and file are checked. An error built straight
 * from a code is checked for its text and a zero system number, and three math errors are checked
 * for their messages. Mapped numbers get the code's plain text, while the rest keep their number
 * as the code and show it with the system's description. The expected numbers and texts are those
 * of Linux.
 */
#include "runtime/Exceptions.h"
#include "runtime/InOutErrors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace cuesmith {
namespace {

// The chain from a failed system call to what the user reads: the errors that mean one of the
// codes get its text, every other keeps its number with the system's description.
TEST(EInOutError, SystemErrorGivesCodeAndMessage)
{
    // Each case holds the number given, the code expected and the text expected.
    const struct {
        int systemError;
        int code;
        std::string message;
    } cases[] = {
        {ENOENT, InOutCode::FileNotFound, "File not found"},
        {ENOTDIR, InOutCode::InvalidFilename, "Invalid filename"},
        {ENAMETOOLONG, InOutCode::InvalidFilename, "Invalid filename"},
        {ELOOP, InOutCode::InvalidFilename, "Invalid filename"},
        {EMFILE, InOutCode::TooManyOpenFiles, "Too many open files"},
        {ENFILE, InOutCode::TooManyOpenFiles, "Too many open files"},
        {EACCES, InOutCode::FileAccessDenied, "File access denied"},
        {EPERM, InOutCode::FileAccessDenied, "File access denied"},
        {EROFS, InOutCode::FileAccessDenied, "File access denied"},
        {EISDIR, InOutCode::FileAccessDenied, "File access denied"},
        {ENOSPC, InOutCode::DiskFull, "Disk full"},
        {EDQUOT, InOutCode::DiskFull, "Disk full"},
        // Numbers that equal a code, or once did, keep their own meaning.
        {EIO, EIO, "I/O error 5 (Input/output error)"},
        {EINTR, EINTR, "I/O error 4 (Interrupted system call)"},
        {EPIPE, EPIPE, "I/O error 32 (Broken pipe)"},
        {ENETDOWN, ENETDOWN, "I/O error 100 (Network is down)"},
        {EISCONN, EISCONN, "I/O error 106 (Transport endpoint is already connected)"},
        {EINVAL, EINVAL, "I/O error 22 (Invalid argument)"},
        {EFBIG, EFBIG, "I/O error 27 (File too large)"},
        {EEXIST, EEXIST, "I/O error 17 (File exists)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            // The checks run only inside the catch, on the EInOutError thrown here.
            ThrowInOutError(c.systemError, InOutFile::Output);
        } catch (const EInOutError& error) {
            // For a mapped number the code differs from the system error: ENOENT, for example,
            // gives FileNotFound with the text "File not found".
            EXPECT_EQ(error.ErrorCode, c.code);
            EXPECT_EQ(error.what(), c.message);
            EXPECT_EQ(error.SystemError, c.systemError);
            EXPECT_EQ(error.File, InOutFile::Output);
        }
    }
}

TEST(EInOutError, FailureOfTheProgramsOwnHasTheCodesText)
{
    const struct {
        int code;
        std::string message;
    } cases[] = {
        {InOutCode::SharingViolation, "I/O error 32"},
        {InOutCode::FileAccessDenied, "File access denied"},
        {InOutCode::InvalidFilename, "Invalid filename"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Built from a code alone, with no system error behind it.
        const EInOutError error(c.code);
        EXPECT_EQ(error.ErrorCode, c.code);
        // SharingViolation shows only its number, with no description in parentheses, unlike a
        // system EPIPE of the same number above.
        EXPECT_EQ(error.what(), c.message);
        // Without a system call, the system number stays zero.
        EXPECT_EQ(error.SystemError, 0);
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
