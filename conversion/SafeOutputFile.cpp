#include "SafeOutputFile.h"

#include "Exceptions.h"
#include "InOutErrors.h"
#include "PosixFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace cuesmith {

namespace {

// The code of a sharing violation, the failure users know for "output is the input".
constexpr int SameFileCode = 32;
constexpr int NotARegularFileCode = 5;
constexpr int InvalidNameCode = 3;
constexpr int MaxLinkDepth = 40;
// Keeps a temporary name derived from a long output name within the 255-byte limit of a name.
constexpr std::size_t MaxNameStemSize = 200;
constexpr int MaxNameAttempts = 100;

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
            ThrowInOutError(errno);
        }
        if (!S_ISLNK(status.st_mode)) return path;
        std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1, '\0');
        const ssize_t size = ::readlink(path.c_str(), target.data(), target.size());
        if (size < 0) ThrowInOutError(errno);
        // A link that grew since lstat is read again.
        if (static_cast<std::size_t>(size) == target.size()) continue;
        target.resize(static_cast<std::size_t>(size));
        path = target.front() == '/' ? target : Split(path).folder + target;
    }
    ThrowInOutError(ELOOP);
}

std::string RandomSuffix()
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string suffix(8, ' ');
    for (char& c : suffix) c = Letters[pick(source)];
    return suffix;
}

}  // namespace

SafeOutputFile::SafeOutputFile(const std::string& outputPath, const struct stat& inputStatus)
{
    finalPath_ = FinalPath(outputPath);
    bool replacing = false;
    struct stat existing {};
    if (::stat(finalPath_.c_str(), &existing) == 0) {
        if (IsSameFile(existing, inputStatus)) throw EInOutError(SameFileCode);
        if (!S_ISREG(existing.st_mode)) throw EInOutError(NotARegularFileCode);
        replacing = true;
    } else if (errno != ENOENT) {
        ThrowInOutError(errno);
    }
    const SplitPath parts = Split(finalPath_);
    if (parts.name.empty()) throw EInOutError(InvalidNameCode);
    folder_ = parts.folder.empty() ? "." : parts.folder;

    const std::string stem = "." + parts.name.substr(0, MaxNameStemSize) + ".";
    for (int attempt = 0; !temporary_.IsOpen(); ++attempt) {
        const std::string path = parts.folder + stem + RandomSuffix();
        // Mode 0666 lets the umask decide, as for any new file.
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor != -1) {
            temporaryName_.Path = path;
            temporary_ = FileDescriptor(descriptor);
        } else if (errno != EEXIST || attempt + 1 == MaxNameAttempts) {
            ThrowInOutError(errno);
        }
    }
    // Before any byte is written, so that a private file's contents are never readable by others.
    if (replacing && ::fchmod(temporary_.Get(), existing.st_mode & 07777) != 0) ThrowInOutError(errno);
}

SafeOutputFile::TemporaryName::~TemporaryName()
{
    if (!Path.empty()) ::unlink(Path.c_str());
}

void SafeOutputFile::Commit()
{
    SyncFile(temporary_.Get());
    temporary_.Close();
    if (::rename(temporaryName_.Path.c_str(), finalPath_.c_str()) != 0) ThrowInOutError(errno);
    temporaryName_.Path.clear();
    // The rename itself is only durable once the folder is synced.
    FileDescriptor folder = OpenFile(folder_, O_RDONLY | O_DIRECTORY);
    SyncFile(folder.Get());
    folder.Close();
}

}  // namespace cuesmith
