#include "ui/Unit1.h"

#include "platform/MessageBoxFlags.h"
#include "platform/TApplication.h"

namespace cuesmith {

// A build without the sync engine has no sync program to ask.
void TFormCuesmith::SyncToFilm(const QByteArray&, const QByteArray&, const QByteArray&)
{
    Application.MessageBox(tr("This Cuesmith was built without the sync to the film.\r\nNothing was written."), SyncCaption(),
                           MB_OK | MB_ICONWARNING);
}

}  // namespace cuesmith
