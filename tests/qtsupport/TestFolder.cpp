/*
 * Wraps a temporary folder with Qt paths. The constructor remembers the current folder and
 * resolves the temporary folder's links, and every path method joins a relative name to that
 * resolved path. Write and MakeFolder create missing parent folders, and every method throws
 * runtime_error on failure.
 */
#include "tests/qtsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace cuesmith {

TestFolder::TestFolder()
    : previousCurrent_(QDir::currentPath()), path_(QFileInfo(QFile::decodeName(folder_.Path().c_str())).canonicalFilePath())
{
}

TestFolder::~TestFolder()
{
    // Runs before folder_ removes the folder, because members are destroyed after the destructor
    // body.
    QDir::setCurrent(previousCurrent_);
}

QString TestFolder::PathOf(const QString& relative) const
{
    return path_ + '/' + relative;
}

QString TestFolder::Write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = PathOf(relative);
    // Makes any folders named in the relative path before writing the file.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write also counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) throw std::runtime_error("cannot write");
    return path;
}

QString TestFolder::MakeFolder(const QString& relative) const
{
    const QString path = PathOf(relative);
    if (!QDir().mkpath(path)) throw std::runtime_error("cannot make a folder");
    return path;
}

QByteArray TestFolder::Read(const QString& relative) const
{
    QFile file(PathOf(relative));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read");
    return file.readAll();
}

}  // namespace cuesmith
