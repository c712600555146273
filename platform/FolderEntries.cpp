#include "FolderEntries.h"

#include "NameOrder.h"

#include <QFile>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace cuesmith {

namespace {

// Qt's own folder listing leaves out every name that is not valid UTF-8, so the folder is read here.
class OpenFolder {
public:
    explicit OpenFolder(const QByteArray& folder) : stream_(opendir(folder.constData())) {}
    ~OpenFolder()
    {
        if (stream_) closedir(stream_);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    DIR* Stream() const { return stream_; }

private:
    DIR* stream_;
};

// The kind of an entry, asking the file system only where the folder's listing does not say (a
// link, or a file system that reports no kinds).
mode_t KindOf(DIR* stream, const dirent& entry)
{
    switch (entry.d_type) {
    case DT_DIR: return S_IFDIR;
    case DT_REG: return S_IFREG;
    case DT_LNK:
    case DT_UNKNOWN: {
        struct stat status {};
        if (fstatat(dirfd(stream), entry.d_name, &status, 0) != 0) return 0;
        return status.st_mode & S_IFMT;
    }
    default: return 0;
    }
}

bool ShownBefore(const LocalName& left, const LocalName& right)
{
    if (left.Shown != right.Shown) return NameBefore(left.Shown, right.Shown);
    return left.Bytes < right.Bytes;
}

}  // namespace

QString ShownName(const QByteArray& bytes)
{
    return QFile::decodeName(bytes);
}

FolderEntries ReadFolder(const QByteArray& folder)
{
    FolderEntries entries;
    const OpenFolder open(folder);
    if (!open.Stream()) return entries;
    while (const dirent* entry = readdir(open.Stream())) {
        if (entry->d_name[0] == '.') continue;
        const mode_t kind = KindOf(open.Stream(), *entry);
        if (kind != S_IFDIR && kind != S_IFREG) continue;
        const QByteArray bytes(entry->d_name);
        (kind == S_IFDIR ? entries.Folders : entries.Files).append({bytes, ShownName(bytes)});
    }
    std::sort(entries.Folders.begin(), entries.Folders.end(), ShownBefore);
    std::sort(entries.Files.begin(), entries.Files.end(), ShownBefore);
    return entries;
}

}  // namespace cuesmith
