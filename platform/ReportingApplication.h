#pragma once

#include <QApplication>

namespace cuesmith {

// The event loop's application. Every event passes through notify, so a failure thrown by any
// event handler ends here and goes to the error report instead of ending the program.
class ReportingApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace cuesmith
