/*
 * Parses the text of a mount table, line by line, into the mount points of file systems that hold
 * real files. Each mount point has its octal escapes decoded, and repeats are dropped so that only
 * the first listing is kept.
 */
#include "MountTable.h"

#include <QFile>
#include <QSet>

namespace cuesmith {

namespace {

bool HoldsRealFiles(const QByteArray& type)
{
    // A type named here is left out; any type not listed, ext4 or a network file system for
    // example, counts as holding real files.
    static const QSet<QByteArray> runTimeTypes = {
        "autofs",    "binfmt_misc", "bpf",      "cgroup",     "cgroup2",   "configfs",     "debugfs",
        "devpts",    "devtmpfs",    "efivarfs", "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "fuse.snapfuse",
        "fusectl",   "hugetlbfs",   "mqueue",   "nsfs",       "overlay",   "proc",         "pstore",
        "ramfs",     "rpc_pipefs",  "securityfs", "selinuxfs", "squashfs", "sysfs",        "tmpfs",
        "tracefs",
    };
    return !runTimeTypes.contains(type);
}

// Mount tables write a space, tab, newline and backslash as three octal digits after "\".
QByteArray Unescaped(const QByteArray& field)
{
    QByteArray plain;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The three bytes after each position are read before the backslash test, so a backslash
        // followed by fewer than three octal digits is kept as it is. For "a\040b" the digits
        // "040" give code 32, and the result is "a b".
        const QByteArray digits = field.mid(i + 1, 3);
        bool octal = false;
        const int code = digits.toInt(&octal, 8);
        if (field[i] == '\\' && digits.size() == 3 && octal) {
            plain.append(static_cast<char>(code));
            // This skips the three digits; the loop's own step then passes the backslash.
            i += 3;
        } else {
            plain.append(field[i]);
        }
    }
    return plain;
}

}  // namespace

QStringList RealFileSystemMounts(const QByteArray& mountTable)
{
    QStringList mounts;
    for (const QByteArray& line : mountTable.split('\n')) {
        // simplified collapses runs of spaces and tabs, so the fields are the device, the mount
        // point, the type and so on. An empty line yields a single field and is skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3 || !HoldsRealFiles(fields[2])) continue;
        // The unescaped bytes are decoded with Qt's file-name encoding; a mount point listed twice
        // stays at its first place.
        const QString mountPoint = QFile::decodeName(Unescaped(fields[1]));
        if (!mounts.contains(mountPoint)) mounts.append(mountPoint);
    }
    return mounts;
}

}  // namespace cuesmith
