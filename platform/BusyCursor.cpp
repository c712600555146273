#include "BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace cuesmith {

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The window system only learns of the cursor when Qt next talks to it; the work that follows
    // handles no events, so let it through now, without taking any of the user's input.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

}  // namespace cuesmith
