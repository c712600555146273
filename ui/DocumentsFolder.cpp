#include "ui/DocumentsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace cuesmith {

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Whether it can be entered is the folder list's to find out, and its failure is reported.
    if (!documents.isEmpty() && QFileInfo::exists(documents)) return documents;
    return QDir::homePath();
}

}  // namespace cuesmith
