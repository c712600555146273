#include "platform/FolderEntries.h"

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

// The order in which the lists show names: letters compared in either case, ties broken by case
// and then by bytes, so that the order is total. Each name is folded once, not at every
// comparison, which made sorting a large folder slow.
struct SortedName {
    QString Folded;
    LocalName Name;

    bool operator<(const SortedName& other) const
    {
        if (Folded != other.Folded) return Folded < other.Folded;
        if (Name.Shown != other.Name.Shown) return Name.Shown < other.Name.Shown;
        return Name.Bytes < other.Name.Bytes;
    }
};

QList<LocalName> Sorted(QList<SortedName>& names)
{
    std::sort(names.begin(), names.end());
    QList<LocalName> sorted;
    sorted.reserve(names.size());
    for (SortedName& name : names) sorted.append(std::move(name.Name));
    return sorted;
}

// The entries of one kind (S_IFDIR, S_IFREG) whose shown names are wanted; only those are sorted.
template <class Wanted>
QList<LocalName> Read(const QByteArray& folder, mode_t kind, const Wanted& wanted)
{
    const OpenFolder open(folder);
    if (!open.Stream()) return {};
    QList<SortedName> names;
    while (const dirent* entry = readdir(open.Stream())) {
        if (entry->d_name[0] == '.' || KindOf(open.Stream(), *entry) != kind) continue;
        const QByteArray bytes(entry->d_name);
        const QString shown = ShownName(bytes);
        if (wanted(shown)) names.append({shown.toCaseFolded(), {bytes, shown}});
    }
    return Sorted(names);
}

}  // namespace

QString ShownName(const QByteArray& bytes)
{
    return QFile::decodeName(bytes);
}

QList<LocalName> ReadSubfolders(const QByteArray& folder)
{
    return Read(folder, S_IFDIR, [](const QString&) { return true; });
}

QList<LocalName> ReadFiles(const QByteArray& folder, const FileMask& mask)
{
    return Read(folder, S_IFREG, [&mask](const QString& shown) { return mask.Matches(shown); });
}

}  // namespace cuesmith
