/*
 * Shows a QFileDialog for one existing file, set up from the public fields, and writes the chosen
 * path back to FileName.
 */
#include "platform/TOpenDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QStringList>

namespace cuesmith {

namespace {

// "Films (*.mkv)|*.mkv;*.mp4" as Qt's name filters ("Films (*.mkv) (*.mkv *.mp4)"), which take
// their patterns from the last parentheses.
QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // "Films (*.mkv)|*.mkv;*.mp4" gives "Films (*.mkv)" + " (" + "*.mkv *.mp4" + ")"; a
        // trailing part with no pattern is dropped.
        filters.append(parts[i] + QStringLiteral(" (") + parts[i + 1].split(QLatin1Char(';')).join(QLatin1Char(' ')) +
                       QLatin1Char(')'));
    }
    return filters;
}

}  // namespace

bool TOpenDialog::Execute()
{
    QFileDialog dialog(owner_, Title, InitialDir);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(NameFilters(Filter));
    if (!FileName.isEmpty()) dialog.selectFile(FileName);
    // A cancel or an empty selection leaves FileName as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}

QByteArray TOpenDialog::LocalFileName() const
{
    // Uses QFile's file-name encoding, the reverse of how names read from disk are decoded.
    return QFile::encodeName(FileName);
}

}  // namespace cuesmith
