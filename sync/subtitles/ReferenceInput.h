#pragma once

#include "conversion/posix/FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cuesmith {

// A --sync-to reference opened once: a file, or a pipe, FIFO or socket (a process substitution
// such as <(cat film.mkv)), whose first bytes are read to judge its kind and then handed on in
// order, so that nothing is lost or read twice.
class ReferenceInput {
public:
    // Opens path for reading and reads its first SniffedBytes bytes. Throws ESyncError "cannot be
    // opened: reason", "is a folder" and "is a device, not a file", EInOutError when it cannot be read.
    explicit ReferenceInput(const std::string& path);

    // The first bytes, up to SniffedBytes: fewer only when that is all there is.
    std::string_view Start() const { return start_; }

    // Whether it is a regular file, which may be opened again by its path.
    bool IsFile() const { return isFile_; }

    // The next bytes in order, Start's first; 0 only at the end. Throws EInOutError.
    std::size_t Read(char* data, std::size_t size);

    // The whole reference in a file of its own without a name, from the first byte, so that it can
    // be sought and opened again (as /proc/self/fd/N); at most limit bytes, else ESyncError
    // "is longer than N GiB", and a temporary folder that cannot hold it is EInOutError. Once.
    FileDescriptor Spooled(std::uint64_t limit);

private:
    FileDescriptor file_;
    std::string start_;
    std::size_t handedOn_ = 0;  // of start_
    bool isFile_ = false;
};

// A file without a name in the temporary folder ($TMPDIR, else /tmp), for a copy of something that
// must be read twice. Throws Exception with the folder named when it cannot be made there:
// "cannot make a temporary file in /missing: File not found (TMPDIR)".
FileDescriptor TemporaryFile();

}  // namespace cuesmith
