/*
 * Opens a --sync-to reference once and buffers its first SniffedBytes bytes so that its kind can
 * be judged. Read then replays those bytes before reading on from the descriptor. Spooled drains
 * Read into an unnamed temporary file, so it copies the whole reference from its first byte,
 * provided Read was not called before it. TemporaryFile makes that file in TMPDIR, or in /tmp when
 * TMPDIR is unset or empty.
 */
#include "sync/subtitles/ReferenceInput.h"

#include "conversion/posix/PosixFile.h"
#include "runtime/InOutErrors.h"
#include "runtime/Translation.h"
#include "sync/subtitles/ReferenceKind.h"
#include "sync/SyncErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cuesmith {

ReferenceInput::ReferenceInput(const std::string& path)
{
    try {
        file_ = OpenFile(path, O_RDONLY);
    } catch (const EInOutError& failure) {
        throw ESyncError(Format(_("cannot be opened: %s"), {failure.what()}));
    }
    // Status is taken from the descriptor already opened, not from the path, so the kind checked
    // is that of what was actually opened.
    const struct stat status = NamingFile(InOutFile::Input, [&] { return FileStatus(file_.Get()); });
    if (S_ISDIR(status.st_mode)) throw ESyncError(_("is a folder"));
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) throw ESyncError(_("is a device, not a file"));
    // Pipes, FIFOs and sockets pass both checks above and leave isFile_ false, which makes the
    // callers spool them.
    isFile_ = S_ISREG(status.st_mode);
    start_.resize(SniffedBytes);
    std::size_t filled = 0;
    NamingFile(InOutFile::Input, [&] {
        // Reads in a loop because a pipe may give fewer bytes than asked for; the loop stops when
        // the buffer is full or a read gives 0.
        for (std::size_t got; filled < start_.size() && (got = ReadBlock(file_.Get(), start_.data() + filled, start_.size() - filled)) > 0;) {
            filled += got;
        }
    });
    start_.resize(filled);
}

std::size_t ReferenceInput::Read(char* data, std::size_t size)
{
    // handedOn_ counts the buffered bytes already returned: a 4096-byte start read in 1000-byte
    // calls comes back as 1000, 1000, 1000, 1000 and 96 bytes, and only the next call reads the
    // file.
    if (handedOn_ < start_.size()) {
        const std::size_t count = std::min(size, start_.size() - handedOn_);
        std::memcpy(data, start_.data() + handedOn_, count);
        handedOn_ += count;
        return count;
    }
    return NamingFile(InOutFile::Input, [&] { return ReadBlock(file_.Get(), data, size); });
}

FileDescriptor ReferenceInput::Spooled(std::uint64_t limit)
{
    FileDescriptor spool = TemporaryFile();
    std::vector<char> block(std::size_t{1} << 16);
    std::uint64_t total = 0;
    // The total is checked before each block is written, so a reference over the limit fails
    // without writing that block; limit >> 30 states the limit in GiB, 64 for 64 << 30.
    for (std::size_t size; (size = Read(block.data(), block.size())) > 0;) {
        total += size;
        if (total > limit) throw ESyncError(Format(_("is longer than %s GiB, more than a sync reads"), {std::to_string(limit >> 30)}));
        NamingFile(InOutFile::Output, [&] { WriteAll(spool.Get(), block.data(), size); });
    }
    // Rewinds the spool, so its reader starts at the first byte.
    if (::lseek(spool.Get(), 0, SEEK_SET) == -1) ThrowInOutError(errno, InOutFile::Output);
    return spool;
}

FileDescriptor TemporaryFile()
{
    const char* given = std::getenv("TMPDIR");
    const std::string folder = given != nullptr && *given != '\0' ? given : "/tmp";
    try {
        return OpenFile(folder, O_TMPFILE | O_RDWR, 0600);
    } catch (const EInOutError& failure) {
        // TRANSLATORS: the folder, then why; "(TMPDIR)" follows when that variable named the folder.
        const std::string why = Format(_("cannot make a temporary file in %1$s: %2$s"), {folder, failure.what()});
        throw Exception(why + (given != nullptr ? " (TMPDIR)" : ""));
    }
}

}  // namespace cuesmith
