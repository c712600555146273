#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace cuesmith {

// What the window's command line asks for: cuesmith [OPTION]... [FILE].
struct WindowCommandLine {
    // Set when the program ends without a window: Text goes to standard output for 0, else to
    // standard error.
    std::optional<int> ExitStatus;
    QByteArray Text;
    // The file or folder to pick, as the file system's bytes and as given (maybe relative).
    std::optional<QByteArray> File;
    // --help-all, whose list of Qt's options the application object gives (ShowHelpAll).
    bool HelpAll = false;
};

// Reads the whole command line, the program's name first, before the application object exists,
// so that nothing here needs a display. Qt's own options and their values (-platform NAME, -style
// NAME or -style=NAME, -display NAME, -reverse ...; "--" before them too) are left to Qt; the rest
// is read with QCommandLineParser:
//   -h, --help       the usage, exit 0
//   -v, --version    the version, copyright and license, exit 0
//   --help-all       HelpAll
//   an unknown option or a second FILE: a usage error, exit 2
// A FILE whose name is no UTF-8 keeps its bytes. The texts are in the language of the translators
// installed, so in English when no application object exists.
WindowCommandLine ReadWindowCommandLine(const QList<QByteArray>& arguments);

// Prints the usage with Qt's own options and ends the program with 0, as Qt's --help-all does;
// needs the application object.
[[noreturn]] void ShowHelpAll();

}  // namespace cuesmith
