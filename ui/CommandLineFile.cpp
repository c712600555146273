#include "ui/CommandLineFile.h"

#include "platform/FileExists.h"
#include "platform/MessageBoxFlags.h"
#include "platform/PathJoin.h"
#include "platform/TApplication.h"
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QFile>

namespace cuesmith {

void PickCommandLineFile(TFormCuesmith& form, const QByteArray& file, const QByteArray& startFolder)
{
    // A drop always names an absolute path, which FormDropFile splits into folder and name. An empty
    // FILE names nothing, not the start folder.
    const QByteArray path = file.isEmpty() || file.startsWith('/') ? file : JoinPath(startFolder, file);
    if (!FileExists(path) && !FolderExists(path)) {
        const QString message = QCoreApplication::translate("cuesmith::CommandLineFile", "Cannot open %1: no such file or folder.");
        Application.MessageBox(message.arg(QFile::decodeName(file)),
                               QCoreApplication::translate("cuesmith::CommandLineFile", "File not found"), MB_OK | MB_ICONWARNING);
        return;
    }
    // The drop's own signal, whose handler reports its failures as a drop's are reported.
    emit form.OnDropFile(path);
}

}  // namespace cuesmith
