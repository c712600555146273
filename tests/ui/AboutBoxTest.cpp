/*
 * Tests the About box opened by the main window's About button. Open schedules a zero-delay timer
 * before the click, and that timer fires inside the box's modal loop: it finds the box as the
 * active modal widget and runs the test's checks on it, and the checks end by closing the box. A
 * 5-second timer closes a box left open, so a failed check cannot hang the run. After a close, the
 * tests flush deferred deletes to show that closing frees the box and clears FormAbout.
 */
#include "tests/ui/MainWindowFixture.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace cuesmith {
namespace {

// The memo must begin with this text exactly; what follows it is checked separately, by its
// opening words and its line count.
const QString AboutText = QStringLiteral(
    "Cuesmith 2.3 only supports MicroDVD subtitle-files.\n"
    "\n"
    "To make the subtitles come later than they appear, use positive values in the edit field.\n"
    "\n"
    "To make the subtitles come before they appear, use negative values in the edit field.\n"
    "\n"
    "If the movie is going faster, or slower than the subtitles, you can just type \"%\" (no quotes) after the "
    "number in the edit field, and the subtitle will go #% faster or slower than before. Or you can type in the "
    "input framerate and the output framerate, and Cuesmith 2.3 will find the difference in percent for you. "
    "This hasen't been tested yet, but should work.\n"
    "\n"
    "If the subtitles are going too fast, use positive values.\n"
    "\n"
    "If the subtitles are going too slow, use negative values.\n"
    "\n");

class AboutBox : public MainWindowFixture {
protected:
    // Presses "About" and, while the box is shown modally, runs whileShown on it.
    QPointer<TFormAbout> Open(const std::function<void(TFormAbout&)>& whileShown)
    {
        // QPointer turns null once the box is deleted, so the caller can test whether closing
        // freed it.
        QPointer<TFormAbout> shown;
        // The posted timer runs only once the click has started the box's modal loop; the lambda's
        // context is the window, so it is dropped if the window is gone.
        QTimer::singleShot(0, window.get(), [&] {
            shown = qobject_cast<TFormAbout*>(QApplication::activeModalWidget());
            if (!shown) {
                ADD_FAILURE() << "no modal about box";
                return;
            }
            whileShown(*shown);
        });
        // A box that stays open would block the test for good.
        QTimer stuck;
        stuck.setSingleShot(true);
        // The test is marked failed and the box closed, which ends its modal loop.
        QObject::connect(&stuck, &QTimer::timeout, window.get(), [&] {
            ADD_FAILURE() << "the about box is still open";
            if (shown) shown->close();
        });
        stuck.start(5000);
        QTest::mouseClick(window->btnAbout, Qt::LeftButton);
        // Null if the box was deleted, or if no modal box was found.
        return shown;
    }

    void SetUp() override { OpenWindow(); }
};

TEST_F(AboutBox, ShowsTheHelpModallyWrappedAndTrimmed)
{
    bool checked = false;
    const QPointer<TFormAbout> box = Open([&](TFormAbout& about) {
        // FormAbout, the global, must point at the shown box.
        EXPECT_EQ(FormAbout, &about);
        EXPECT_EQ(about.parentWidget(), window.get());
        EXPECT_EQ(about.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(about.windowTitle(), "About Cuesmith 2.3");
        // What the window manager is asked for: a fixed dialog with a title and only a close button.
        const Qt::WindowFlags flags = about.windowFlags();
        // Only the type bits are compared, so the hint flags below do not affect this check.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes keep the user from resizing the dialog.
        EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "fixed size";
        const QString text = about.Memo1->toPlainText();
        EXPECT_TRUE(text.startsWith(AboutText)) << text.toStdString();
        const QString closing = text.mid(AboutText.size());
        EXPECT_TRUE(closing.startsWith("Suggestions and criticism are welcome")) << closing.toStdString();
        EXPECT_TRUE(closing.contains("\"Reporting a problem\" of the README")) << "a section that ships with the program";
        EXPECT_TRUE(closing.contains("/usr/share/doc/cuesmith/README.md"));
        EXPECT_EQ(text.count('\n'), 12) << "thirteen lines, none after the last";
        EXPECT_EQ(about.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_TRUE(about.Memo1->isReadOnly());
        checked = true;
        // The click closes the box, which ends the modal loop and returns control to Open.
        about.Button1->click();
    });
    EXPECT_TRUE(checked);
    // No event loop runs here, so a deleteLater on close only takes effect when deferred deletes
    // are flushed by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull()) << "closing frees the box";
    EXPECT_EQ(FormAbout, nullptr);
}

TEST_F(AboutBox, EnterAndEscCloseItFromTheButtonOrTheText)
{
    const struct {
        const char* Name;
        Qt::Key Key;
        bool OnButton;
    } cases[] = {
        {"Enter on OK", Qt::Key_Return, true},
        {"Esc on OK", Qt::Key_Escape, true},
        {"Enter on the text", Qt::Key_Return, false},
        {"Esc on the text", Qt::Key_Escape, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QPointer<TFormAbout> box = Open([&](TFormAbout& about) {
            // The cast gives both branches of the conditional one type, QWidget*.
            QWidget* target = c.OnButton ? static_cast<QWidget*>(about.Button1) : about.Memo1;
            QTest::keyClick(target, c.Key);
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(box.isNull());
    }
}

}  // namespace
}  // namespace cuesmith
