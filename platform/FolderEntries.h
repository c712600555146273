#pragma once

#include "platform/FileMask.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace cuesmith {

// A name as the file system holds it, and as the lists show it: decoded as UTF-8 with each
// undecodable byte replaced. The bytes are what is handed back to the system, so that a name that
// is no valid UTF-8 (Latin-1 names of old archives) still opens.
struct LocalName {
    QByteArray Bytes;
    QString Shown;
};

// The visible entries of a folder (names not starting with "."), sorted by shown name, links
// counting as what they point to: its subfolders, or its ordinary files whose names the mask
// matches. An unreadable folder has none. Each call reads the folder, except while a
// SharedFolderReads exists (below).
QList<LocalName> ReadSubfolders(const QByteArray& folder);
QList<LocalName> ReadFiles(const QByteArray& folder, const FileMask& mask);

// While one exists on a thread, each folder that ReadSubfolders and ReadFiles read on that thread
// is read once, and each of their answers is made once and given again: the controls that show one
// folder at one moment (a form's lists as it finishes loading, a folder list and its file list)
// then share one reading. One made while another exists adds nothing. Only for spans in which no
// file is written and no handler of the user runs, since a kept reading does not see a change.
class SharedFolderReads {
public:
    SharedFolderReads();
    ~SharedFolderReads();
    SharedFolderReads(const SharedFolderReads&) = delete;
    SharedFolderReads& operator=(const SharedFolderReads&) = delete;

    // What the first one keeps, for the readers in FolderEntries.cpp.
    struct Readings;

private:
    std::unique_ptr<Readings> readings_;
};

// The text the lists show for a name or path of the file system.
QString ShownName(const QByteArray& bytes);

}  // namespace cuesmith
