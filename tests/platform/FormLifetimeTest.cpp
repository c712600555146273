/*
 * Checks who frees forms. A form closed with caFree is deleted by Qt's deferred deletion, and the
 * application must not free it again at Finalize. A form closed with caHide survives until the
 * application frees it. QPointer guards watch each form without owning it. A second test shows
 * that the busy cursor sets the wait cursor without processing posted events, so a pending
 * deleteLater still waits.
 */
#include "platform/BusyCursor.h"
#include "platform/TApplication.h"
#include "platform/TForm.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

// A form that answers its close with the action it is given.
class ClosingForm : public TForm {
public:
    ClosingForm()
    {
        // The handler writes the form's Action into the action passed by reference, so a test
        // picks the outcome by setting the field before closing.
        connect(this, &TForm::OnClose, this, [this](TCloseAction& action) { action = Action; });
        Loaded();
    }

    TCloseAction Action = caHide;
};

TEST(FormLifetime, AFormFreedOnCloseIsNotFreedAgainAndTheOthersAreFreedAtTheEnd)
{
    // An application object of the test's own, so that the program's keeps its forms.
    TApplication application;
    ClosingForm* freed = nullptr;
    ClosingForm* kept = nullptr;
    // CreateForm fills in the pointer it is given, which is null until then.
    application.CreateForm(freed);
    application.CreateForm(kept);
    const QPointer<ClosingForm> freedGuard(freed);
    const QPointer<ClosingForm> keptGuard(kept);

    freed->Action = caFree;
    freed->show();
    freed->close();
    // The deletion is posted rather than done at once, and sending the DeferredDelete events runs
    // it here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(freedGuard.isNull()) << "Qt frees the form";

    kept->show();
    kept->close();
    EXPECT_FALSE(keptGuard.isNull()) << "caHide only hides it";

    // The application still holds both forms, so Finalize must skip the one already deleted.
    application.Finalize();
    EXPECT_TRUE(keptGuard.isNull()) << "the application frees the forms it still holds";
}

TEST(FormLifetime, TheBusyCursorRunsNoPendingEvents)
{
    QPointer<QObject> pending(new QObject);
    pending->deleteLater();
    {
        const BusyCursor busy;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Had the busy cursor run pending events, the deferred deletion would already have emptied
        // the pointer.
        EXPECT_FALSE(pending.isNull()) << "a deferred deletion ran inside the handler";
    }
    // Leaving the scope removes the override, so no override cursor remains.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pending.isNull());
}

}  // namespace
}  // namespace cuesmith
