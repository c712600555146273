/*
 * Catches standard exceptions that escape event delivery and hands them to the application's error
 * report.
 */
#include "platform/ReportingApplication.h"

#include "platform/TApplication.h"

#include <exception>

namespace cuesmith {

bool ReportingApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        Application.ShowException(failure);
        // false tells Qt the event was not handled; the loop keeps running.
        return false;
    }
}

}  // namespace cuesmith
