#include "conversion/posix/FileDescriptor.h"

#include "runtime/InOutErrors.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace cuesmith {

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1))
{
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ != -1) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    if (descriptor_ != -1) ::close(descriptor_);
}

void FileDescriptor::Close()
{
    // Linux releases the descriptor even when close fails, so it is never closed twice; an
    // interrupted close has still closed it.
    const int descriptor = std::exchange(descriptor_, -1);
    if (::close(descriptor) != 0 && errno != EINTR) ThrowInOutError(errno);
}

}  // namespace cuesmith
