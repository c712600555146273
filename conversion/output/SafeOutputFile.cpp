#include "conversion/output/SafeOutputFile.h"

#include "conversion/posix/PosixFile.h"
#include "conversion/posix/RetryInterrupted.h"
#include "runtime/Exceptions.h"
#include "runtime/InOutErrors.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace cuesmith {

namespace {

constexpr int MaxLinkDepth = 40;
// Keeps a temporary name derived from a long output name within the 255-byte limit of a name.
constexpr std::size_t MaxNameStemSize = 200;
constexpr int MaxNameAttempts = 100;

[[noreturn]] void FailOutput(int errnoValue)
{
    ThrowInOutError(errnoValue, InOutFile::Output);
}

struct SplitPath {
    std::string folder;  // with its trailing "/", or empty for the current folder
    std::string name;
};

SplitPath Split(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The file a write through path would reach: every symbolic link, also a chain of them, followed.
std::string FinalPath(std::string path)
{
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return path;
            FailOutput(errno);
        }
        if (!S_ISLNK(status.st_mode)) return path;
        std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1, '\0');
        const ssize_t size = ::readlink(path.c_str(), target.data(), target.size());
        if (size < 0) FailOutput(errno);
        // A link that grew since lstat is read again.
        if (static_cast<std::size_t>(size) == target.size()) continue;
        target.resize(static_cast<std::size_t>(size));
        path = target.front() == '/' ? target : Split(path).folder + target;
    }
    FailOutput(ELOOP);
}

// Twelve letters of 64 from the system's random source: 72 bits.
std::string RandomSuffix()
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
    unsigned char bytes[12];
    // A read may give fewer bytes than asked, which is no failure: the rest is read again.
    for (std::size_t got = 0; got < sizeof bytes;) {
        const ssize_t given = RetryInterrupted([&] { return ::getrandom(bytes + got, sizeof bytes - got, 0); });
        // One that gives nothing would repeat for ever.
        if (given <= 0) FailOutput(given < 0 ? errno : EIO);
        got += static_cast<std::size_t>(given);
    }
    std::string suffix(sizeof bytes, ' ');
    for (std::size_t i = 0; i < sizeof bytes; ++i) suffix[i] = Letters[bytes[i] % 64];
    return suffix;
}

// The path through which an unnamed file can be linked by a user without special privileges.
std::string LinkablePath(int descriptor)
{
    return "/proc/self/fd/" + std::to_string(descriptor);
}

int LinkUnnamedFile(int descriptor, const std::string& path)
{
    return RetryInterrupted([&] {
        return ::linkat(AT_FDCWD, LinkablePath(descriptor).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
    });
}

// A file other than a regular one is never replaced: a folder, a FIFO or a device would lose what
// it is.
void RefuseUnlessRegular(const struct stat& status)
{
    if (!S_ISREG(status.st_mode)) throw EInOutError(InOutCode::FileAccessDenied, InOutFile::Output);
}

// A write-protected file is not replaced, as the system would refuse to write it. The mode bits
// decide for root too, whom the system lets write any file: one without a write permission bit is
// write-protected for every user.
void RefuseIfWriteProtected(const std::string& path, const struct stat& status)
{
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) FailOutput(EACCES);
    if (::access(path.c_str(), W_OK) != 0) FailOutput(errno);
}

}  // namespace

CheckedOutput CheckOutput(const std::string& outputPath, const struct stat& inputStatus, ExistingOutput existing)
{
    CheckedOutput checked;
    checked.FinalPath = FinalPath(outputPath);
    checked.Exists = ::stat(checked.FinalPath.c_str(), &checked.Status) == 0;
    if (!checked.Exists && errno != ENOENT) FailOutput(errno);
    if (checked.Exists && IsSameFile(checked.Status, inputStatus)) {
        throw EInOutError(InOutCode::SharingViolation, InOutFile::Output);
    }
    if (checked.Exists) RefuseUnlessRegular(checked.Status);
    // A link that leads nowhere counts as something at the output path.
    struct stat linkStatus {};
    if (existing == ExistingOutput::Refuse && (checked.Exists || ::lstat(outputPath.c_str(), &linkStatus) == 0)) {
        FailOutput(EEXIST);
    }
    if (checked.Exists) RefuseIfWriteProtected(checked.FinalPath, checked.Status);

    const SplitPath parts = Split(checked.FinalPath);
    if (parts.name.empty()) throw EInOutError(InOutCode::InvalidFilename, InOutFile::Output);
    // The temporary file is made in the folder, which must exist and let the user add a name.
    if (::access(parts.folder.empty() ? "." : parts.folder.c_str(), W_OK | X_OK) != 0) FailOutput(errno);
    return checked;
}

SafeOutputFile::SafeOutputFile(const std::string& outputPath, const struct stat& inputStatus, ExistingOutput existing)
    : existing_(existing)
{
    const CheckedOutput checked = CheckOutput(outputPath, inputStatus, existing);
    finalPath_ = checked.FinalPath;
    const SplitPath parts = Split(finalPath_);
    folderPrefix_ = parts.folder;
    nameStem_ = "." + parts.name.substr(0, MaxNameStemSize) + ".";
    const std::string folder = parts.folder.empty() ? "." : parts.folder;
    // Opened now, so that nothing after the output is in place can fail but the sync itself.
    const int folderDescriptor =
        RetryInterrupted([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (folderDescriptor != -1) {
        folder_ = FileDescriptor(folderDescriptor);
        if (::fstat(folderDescriptor, &folderStatus_) != 0) FailOutput(errno);
    }
    CreateTemporaryFile(folder);
    struct stat temporaryStatus {};
    if (::fstat(temporary_.Get(), &temporaryStatus) != 0) FailOutput(errno);
    device_ = temporaryStatus.st_dev;
    // Before any byte is written, so that a private file's contents are never readable by others.
    if (checked.Exists && RetryInterrupted([&] { return ::fchmod(temporary_.Get(), checked.Status.st_mode & 07777); }) != 0) {
        FailOutput(errno);
    }
}

void SafeOutputFile::CreateTemporaryFile(const std::string& folder)
{
    // Mode 0666 lets the umask decide, as for any new file.
    const int unnamed =
        RetryInterrupted([&] { return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); });
    if (unnamed != -1) {
        temporary_ = FileDescriptor(unnamed);
        // The file is linked through /proc; without it, it could never be given a name.
        char target[1];
        if (::readlink(LinkablePath(unnamed).c_str(), target, sizeof target) != -1) {
            unnamed_ = true;
            return;
        }
        temporary_ = FileDescriptor();
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        // EISDIR and EINVAL: a system that does not know unnamed files.
        FailOutput(errno);
    }
    ClaimNewName([&](const std::string& path) {
        const int descriptor =
            RetryInterrupted([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
        if (descriptor == -1) return false;
        temporary_ = FileDescriptor(descriptor);
        return true;
    });
}

template <typename Create>
void SafeOutputFile::ClaimNewName(Create create)
{
    for (int attempt = 0;; ++attempt) {
        const std::string path = folderPrefix_ + nameStem_ + RandomSuffix();
        const HeldSignals held;
        if (create(path)) {
            NamingFile(InOutFile::Output, [&] { temporaryName_.Claim(path); });
            return;
        }
        if (errno != EEXIST || attempt + 1 == MaxNameAttempts) FailOutput(errno);
    }
}

void SafeOutputFile::StartFlush() noexcept
{
    // Only a head start: Flush reports what goes wrong.
    if (temporary_.IsOpen()) ::sync_file_range(temporary_.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

namespace {

// syncfs reports the failed writes of the file system's files from Linux 5.8 on.
bool SyncFileSystemReportsFailures()
{
    struct utsname system {};
    if (::uname(&system) != 0) return false;
    int major = 0;
    int minor = 0;
    const char* end = system.release + std::strlen(system.release);
    const auto [dot, majorError] = std::from_chars(system.release, end, major);
    if (majorError != std::errc() || dot == end || *dot != '.') return false;
    if (std::from_chars(dot + 1, end, minor).ec != std::errc()) return false;
    return major > 5 || (major == 5 && minor >= 8);
}

}  // namespace

bool SafeOutputFile::SyncFileSystem() noexcept
{
    static const bool reportsFailures = SyncFileSystemReportsFailures();
    return reportsFailures && temporary_.IsOpen() && RetryInterrupted([&] { return ::syncfs(temporary_.Get()); }) == 0;
}

void SafeOutputFile::Flush(bool fileSystemSynced)
{
    if (!fileSystemSynced && RetryInterrupted([&] { return ::fsync(temporary_.Get()); }) != 0) FailOutput(errno);
    // A named file is closed now, as some file systems report a failed write only at its close; an
    // unnamed one stays open until it is linked.
    if (!unnamed_) NamingFile(InOutFile::Output, [&] { temporary_.Close(); });
}

void SafeOutputFile::PutInPlace()
{
    if (unnamed_ && existing_ == ExistingOutput::Refuse) {
        // A link is refused when anything has taken the name.
        if (LinkUnnamedFile(temporary_.Get(), finalPath_) != 0) FailOutput(errno);
        temporary_ = FileDescriptor();
        return;
    }
    if (existing_ == ExistingOutput::Replace) CheckStillReplaceable();
    // A link cannot replace a file: the unnamed file gets a temporary name, which then replaces.
    if (unnamed_) NameUnnamedFile();
    if (existing_ == ExistingOutput::Refuse) return MoveWithoutReplacing();
    const HeldSignals held;
    if (RetryInterrupted([&] { return ::rename(temporaryName_.Path().c_str(), finalPath_.c_str()); }) != 0) {
        FailOutput(errno);
    }
    temporaryName_.Release();
}

void SafeOutputFile::CheckStillReplaceable() const
{
    // What is at the final name now is what the rename replaces, even a link that took its place.
    struct stat status {};
    if (::lstat(finalPath_.c_str(), &status) != 0) {
        if (errno == ENOENT) return;
        FailOutput(errno);
    }
    RefuseUnlessRegular(status);
    RefuseIfWriteProtected(finalPath_, status);
}

void SafeOutputFile::NameUnnamedFile()
{
    ClaimNewName([&](const std::string& path) { return LinkUnnamedFile(temporary_.Get(), path) == 0; });
    temporary_ = FileDescriptor();
}

void SafeOutputFile::MoveWithoutReplacing()
{
    const char* from = temporaryName_.Path().c_str();
    int error = 0;
    {
        const HeldSignals held;
        if (RetryInterrupted([&] { return ::renameat2(AT_FDCWD, from, AT_FDCWD, finalPath_.c_str(), RENAME_NOREPLACE); }) == 0) {
            temporaryName_.Release();
            return;
        }
        error = errno;
    }
    if (error != EINVAL && error != ENOSYS) FailOutput(error);
    // A file system without that rename: a second link is refused as well when the name is taken,
    // and then the temporary name goes.
    if (RetryInterrupted([&] { return ::link(from, finalPath_.c_str()); }) != 0) FailOutput(errno);
    temporaryName_.Remove();
}

void SafeOutputFile::SyncFolder()
{
    if (!folder_.IsOpen()) return;
    if (RetryInterrupted([&] { return ::fsync(folder_.Get()); }) != 0) FailOutput(errno);
}

std::optional<FileIdentity> SafeOutputFile::Folder() const
{
    if (!folder_.IsOpen()) return std::nullopt;
    return IdentityOf(folderStatus_);
}

void SafeOutputFile::Commit()
{
    Flush();
    PutInPlace();
    try {
        SyncFolder();
    } catch (const EInOutError&) {
        // The output is complete and in place; only its name may not yet have reached the device.
    }
}

}  // namespace cuesmith
