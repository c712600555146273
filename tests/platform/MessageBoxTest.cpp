/*
 * Shows real modal message boxes through the presenter and checks that each is at least as wide as
 * its caption plus the presenter's allowance for the title bar. Present blocks in a modal loop, so
 * a zero-delay timer queued beforehand runs inside that loop. The timer inspects the active modal
 * box and clicks the answer that closes it.
 */
#include "platform/MessageBoxFlags.h"
#include "platform/MessageBoxPresenter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

TEST(MessageBox, AShortBoxIsWideEnoughForItsCaption)
{
    const struct {
        const char* Text;
        const char* Caption;
        unsigned Flags;
        int Answer;
    } cases[] = {
        {"Input-file not found", "File not found", MB_OK | MB_ICONWARNING, IDOK},
        {"I/O error 32.", "Cuesmith 2.0", MB_OK | MB_ICONERROR, IDOK},
        {"Overwrite?", "A caption far longer than the text of the box it names", MB_YESNO | MB_ICONWARNING, IDNO},
    };
    ModalMessageBoxPresenter presenter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        bool seen = false;
        // The timer is queued before Present, so it fires once the modal box's event loop runs.
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no modal box";
                return;
            }
            seen = true;
            EXPECT_EQ(box->windowTitle(), c.Caption);
            // The caption is measured in the font Qt uses for subwindow title bars.
            const int caption = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(c.Caption);
            EXPECT_GE(box->width(), caption + ModalMessageBoxPresenter::TitleBarAllowance);
            // The cases only answer OK or No, so these two buttons suffice.
            box->button(c.Answer == IDOK ? QMessageBox::Ok : QMessageBox::No)->click();
        });
        EXPECT_EQ(presenter.Present(nullptr, c.Text, c.Caption, c.Flags), c.Answer);
        // Catches the case where the timer never found a box.
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace cuesmith
