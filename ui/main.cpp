#include "FormatSettings.h"
#include "LocaleDecimalSeparator.h"
#include "TApplication.h"
#include "Unit1.h"

int main(int argc, char** argv)
{
    using namespace cuesmith;
    Application.Initialize(argc, argv);
    // The task bar and the error report say 2.0 while the window says 2.3: that is intended.
    Application.SetTitle(QStringLiteral("Cuesmith 2.0"));
    FormatSettings.DecimalSeparator = LocaleDecimalSeparator();
    Application.CreateForm(FormCuesmith);
    return Application.Run();
}
