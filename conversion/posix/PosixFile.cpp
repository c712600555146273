/*
 * Wraps open, read, write and fstat so that each failure is thrown as an EInOutError and each call
 * interrupted by a signal is made again; read failures name the input and write failures the
 * output.
 */
#include "conversion/posix/PosixFile.h"
#include "conversion/posix/RetryInterrupted.h"

#include "runtime/InOutErrors.h"

#include <fcntl.h>
#include <unistd.h>

namespace cuesmith {

FileDescriptor OpenFile(const std::string& path, int flags, mode_t mode)
{
    // O_CLOEXEC is always added, so a program started by this process never inherits the
    // descriptor.
    const int descriptor = RetryInterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
    if (descriptor == -1) ThrowInOutError(errno);
    return FileDescriptor(descriptor);
}

std::size_t ReadBlock(int descriptor, char* data, std::size_t size)
{
    const ssize_t got = RetryInterrupted([&] { return ::read(descriptor, data, size); });
    if (got < 0) ThrowInOutError(errno, InOutFile::Input);
    return static_cast<std::size_t>(got);
}

void WriteAll(int descriptor, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t put = RetryInterrupted([&] { return ::write(descriptor, data, size); });
        if (put < 0) ThrowInOutError(errno, InOutFile::Output);
        // A write that takes nothing would repeat for ever; it means the device is full.
        if (put == 0) ThrowInOutError(ENOSPC, InOutFile::Output);
        data += put;
        // The cast holds because put is above zero here and at most size, so size never wraps
        // below zero.
        size -= static_cast<std::size_t>(put);
    }
}

struct stat FileStatus(int descriptor)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) ThrowInOutError(errno);
    return status;
}

FileIdentity IdentityOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino};
}

bool IsSameFile(const struct stat& a, const struct stat& b)
{
    // Paths, links and hard links to one file all give the same device and inode, so they compare
    // equal.
    return IdentityOf(a) == IdentityOf(b);
}

}  // namespace cuesmith
