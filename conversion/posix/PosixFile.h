#pragma once

#include "conversion/posix/FileDescriptor.h"

#include <cstddef>
#include <string>
#include <sys/stat.h>

namespace cuesmith {

// Checked system calls, every failure thrown as EInOutError, and every call that a signal
// interrupted made again (RetryInterrupted). A conversion reads only its input and writes only its
// output, so a failed read names the input and a failed write the output (EInOutError::File).

// Opens path with the given open(2) flags (close-on-exec is added) and creation mode.
FileDescriptor OpenFile(const std::string& path, int flags, mode_t mode = 0);

// Reads up to size bytes; returns 0 only at the end of the file.
std::size_t ReadBlock(int descriptor, char* data, std::size_t size);

// Writes all size bytes, going on after short writes.
void WriteAll(int descriptor, const char* data, std::size_t size);

struct stat FileStatus(int descriptor);

// Which file a status record describes: its device and inode.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;

    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(const struct stat& status);

// Whether two status records describe the same file.
bool IsSameFile(const struct stat& a, const struct stat& b);

}  // namespace cuesmith
