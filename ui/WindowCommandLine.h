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
};

// Reads the arguments that Qt left after taking its own (-platform, -style, -display ...), the
// program's name first, with QCommandLineParser:
//   -h, --help       the usage, exit 0
//   -v, --version    the version, copyright and license, exit 0
//   --help-all       Qt prints the usage with its own options and ends the program with 0
//   an unknown option or a second FILE: a usage error, exit 2
// A FILE whose name is no UTF-8 keeps its bytes.
WindowCommandLine ReadWindowCommandLine(const QList<QByteArray>& arguments);

}  // namespace cuesmith
