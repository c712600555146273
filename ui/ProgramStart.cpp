#include "ui/ProgramStart.h"

#include "platform/TApplication.h"
#include "runtime/FormatSettings.h"
#include "ui/LocaleDecimalSeparator.h"
#include "ui/ProgramIcon.h"
#include "ui/Unit1.h"

#include <QApplication>

namespace cuesmith {

void StartProgram(int& argc, char** argv)
{
    Application.Initialize(argc, argv);
    // The task bar and the error report say 2.0 while the window says 2.3: that is intended.
    Application.SetTitle(QStringLiteral("Cuesmith 2.0"));
    QApplication::setWindowIcon(ProgramIcon());
    // The name of the desktop entry, so that desktops match the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("cuesmith"));
    FormatSettings.DecimalSeparator = LocaleDecimalSeparator();
    Application.CreateForm(FormCuesmith);
}

}  // namespace cuesmith
