#include "ui/Unit1.h"

#include "platform/MessageBoxFlags.h"
#include "platform/TApplication.h"

namespace cuesmith {

// A build without the sync engine has no sync program to ask.
void TFormCuesmith::SyncToFilm(const QByteArray&, const QByteArray&, const QByteArray&)
{
    Application.MessageBox(QStringLiteral("This Cuesmith was built without the sync to the film.\r\nNothing was written."),
                           QStringLiteral("Sync to film"), MB_OK | MB_ICONWARNING);
}

}  // namespace cuesmith
