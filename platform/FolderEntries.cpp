#include "platform/FolderEntries.h"

#include <QHash>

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

// A visible subfolder or ordinary file, as the folder's listing names it.
struct Entry {
    QByteArray Bytes;
    mode_t Kind;
};

QList<Entry> ReadEntries(const QByteArray& folder)
{
    const OpenFolder open(folder);
    if (!open.Stream()) return {};
    QList<Entry> entries;
    while (const dirent* entry = readdir(open.Stream())) {
        if (entry->d_name[0] == '.') continue;
        const mode_t kind = KindOf(open.Stream(), *entry);
        if (kind == S_IFDIR || kind == S_IFREG) entries.append({QByteArray(entry->d_name), kind});
    }
    return entries;
}

// The order in which the lists show names: letters compared in either case, ties broken by case
// and then by bytes, so that the order is total. Each name is folded once, not at every
// comparison, which made sorting a large folder slow.
struct SortedName {
    QString Folded;
    LocalName Name;

    bool operator<(const SortedName& other) const
    {
        // Each text compared once, in both directions at a time.
        if (const int order = Folded.compare(other.Folded); order != 0) return order < 0;
        if (const int order = Name.Shown.compare(other.Name.Shown); order != 0) return order < 0;
        return Name.Bytes < other.Name.Bytes;
    }
};

// The entries of one kind (S_IFDIR, S_IFREG) whose shown names are wanted, sorted; only those are
// folded and sorted.
template <class Wanted>
QList<LocalName> Select(const QList<Entry>& entries, mode_t kind, const Wanted& wanted)
{
    QList<SortedName> names;
    for (const Entry& entry : entries) {
        if (entry.Kind != kind) continue;
        QString shown = ShownName(entry.Bytes);
        if (wanted(shown)) names.append({shown.toCaseFolded(), {entry.Bytes, std::move(shown)}});
    }
    std::sort(names.begin(), names.end());
    QList<LocalName> sorted;
    sorted.reserve(names.size());
    for (SortedName& name : names) sorted.append(std::move(name.Name));
    return sorted;
}

// One folder's reading while SharedFolderReads keeps them, and the answers made of it, by what
// was asked ("d" for the subfolders, "f" and the mask for the files).
struct FolderReading {
    QList<Entry> Entries;
    QHash<QString, QList<LocalName>> Answers;
};

}  // namespace

struct SharedFolderReads::Readings {
    QHash<QByteArray, FolderReading> Folders;
};

namespace {

thread_local SharedFolderReads::Readings* KeptReadings = nullptr;

// select's answer for the folder's entries, read, or from its kept reading and made once there.
template <class Selection>
QList<LocalName> Answer(const QByteArray& folder, const QString& question, const Selection& select)
{
    if (!KeptReadings) return select(ReadEntries(folder));
    auto reading = KeptReadings->Folders.find(folder);
    if (reading == KeptReadings->Folders.end()) reading = KeptReadings->Folders.insert(folder, {ReadEntries(folder), {}});
    auto answer = reading->Answers.find(question);
    if (answer == reading->Answers.end()) answer = reading->Answers.insert(question, select(reading->Entries));
    return *answer;
}

}  // namespace

SharedFolderReads::SharedFolderReads()
{
    if (KeptReadings) return;
    readings_ = std::make_unique<Readings>();
    KeptReadings = readings_.get();
}

SharedFolderReads::~SharedFolderReads()
{
    if (readings_) KeptReadings = nullptr;
}

// What QFile::decodeName gives on this system (Qt takes file names as UTF-8 on Unix), for a third
// of its time, which a folder of thousands of names notices.
QString ShownName(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

QList<LocalName> ReadSubfolders(const QByteArray& folder)
{
    return Answer(folder, QStringLiteral("d"), [](const QList<Entry>& entries) {
        return Select(entries, S_IFDIR, [](const QString&) { return true; });
    });
}

QList<LocalName> ReadFiles(const QByteArray& folder, const FileMask& mask)
{
    return Answer(folder, QStringLiteral("f") + mask.Text(), [&mask](const QList<Entry>& entries) {
        return Select(entries, S_IFREG, [&mask](const QString& shown) { return mask.Matches(shown); });
    });
}

}  // namespace cuesmith
