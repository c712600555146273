#include "ui/ProgramStart.h"

#include "generated/CuesmithVersion.h"
#include "platform/EnterFolder.h"
#include "platform/TApplication.h"
#include "runtime/FormatSettings.h"
#include "ui/CommandLineFile.h"
#include "ui/LocaleDecimalSeparator.h"
#include "ui/ProgramIcon.h"
#include "ui/Unit1.h"
#include "ui/WindowCommandLine.h"
#include "ui/WindowTranslations.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace cuesmith {

namespace {

// Gives the application its icon after the watched window's first paint, and then goes.
class IconOnceDrawn final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(ProgramIcon());
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

std::optional<int> StartProgram(int& argc, char** argv)
{
    const QList<QByteArray> arguments(argv, argv + argc);
    // Before the application object, which opens the display: help, version and usage errors need none.
    WindowCommandLine line = ReadWindowCommandLine(arguments);
    if (line.ExitStatus) {
        // Their texts in the user's language, Qt's own among them, which need an application object;
        // one without a display, and read again only when they are shown, so that a window's start
        // pays for no second one.
        int coreArgc = 1;
        char* coreArgv[] = {argv[0], nullptr};
        const QCoreApplication core(coreArgc, coreArgv);
        InstallTranslations(UserUiLanguages(), QCoreApplication::applicationDirPath());
        line = ReadWindowCommandLine(arguments);
        std::fputs(line.Text.constData(), *line.ExitStatus == 0 ? stdout : stderr);
        return line.ExitStatus;
    }
    Application.Initialize(argc, argv);
    // --help-all ends the program without the event loop: the application must then go before the
    // static objects its end still needs.
    std::atexit([] { Application.Finalize(); });
    // Before --help-all's usage, which is translated too, and before any window.
    InstallTranslations(UserUiLanguages(), QCoreApplication::applicationDirPath());
    if (line.HelpAll) ShowHelpAll();
    // The task bar and the error report say 2.0 while the window says 2.3: that is intended.
    Application.SetTitle(QStringLiteral(CUESMITH_APP_TITLE));
    // The name of the desktop entry, so that desktops match the windows to it (and Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(CUESMITH_APP_ID));
    FormatSettings.DecimalSeparator = LocaleDecimalSeparator();
    // Before the window enters the documents folder.
    const QByteArray startFolder = CurrentFolder();
    Application.CreateForm(FormCuesmith);
    // Looking the icon up in the icon theme costs a tenth of the start: the window takes it once it
    // has been drawn.
    auto* iconOnceDrawn = new IconOnceDrawn(FormCuesmith);
    FormCuesmith->installEventFilter(iconOnceDrawn);
    if (line.File) {
        // In the event loop, as a drop comes, so that a message shows over the window.
        QTimer::singleShot(0, FormCuesmith, [file = *line.File, startFolder] {
            PickCommandLineFile(*FormCuesmith, file, startFolder);
        });
    }
    return std::nullopt;
}

}  // namespace cuesmith
