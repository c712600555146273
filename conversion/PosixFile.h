#pragma once

#include <cstddef>
#include <string>
#include <sys/stat.h>

#include "FileDescriptor.h"

namespace cuesmith {

// The system calls of a conversion, each checked, every failure thrown as EInOutError.

// Opens path with the given open(2) flags (close-on-exec is added) and creation mode.
FileDescriptor OpenFile(const std::string& path, int flags, mode_t mode = 0);

// Reads up to size bytes, retrying when interrupted; returns 0 only at the end of the file.
std::size_t ReadBlock(int descriptor, char* data, std::size_t size);

// Writes all size bytes, going on after short writes and interruptions.
void WriteAll(int descriptor, const char* data, std::size_t size);

// Flushes the file's data and metadata to the device.
void SyncFile(int descriptor);

struct stat FileStatus(int descriptor);

// Whether two status records describe the same file (device and inode).
bool IsSameFile(const struct stat& a, const struct stat& b);

}  // namespace cuesmith
