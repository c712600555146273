#pragma once

#include "tests/support/TestFiles.h"

#include <QByteArray>
#include <QString>

namespace cuesmith {

// A temporary folder, removed with its contents at the end; the process's current folder is put
// back as it was, since the folder lists change it.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // The folder's path with links resolved, as the folder lists show it.
    QString Path() const { return path_; }
    QString PathOf(const QString& relative) const;

    // Writes a file (making the folders above it), or makes a folder, and returns its path.
    QString Write(const QString& relative, const QByteArray& bytes = {}) const;
    QString MakeFolder(const QString& relative) const;
    QByteArray Read(const QString& relative) const;

private:
    QString previousCurrent_;
    const TemporaryFolder folder_;
    QString path_;
};

}  // namespace cuesmith
