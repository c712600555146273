#include "platform/BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace cuesmith {

// Qt hands the cursor to the window system as it is set. Processing events here to push it out
// would run timers and deferred deletions inside the caller's handler.
BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

}  // namespace cuesmith
