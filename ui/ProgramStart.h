#pragma once

#include <optional>

namespace cuesmith {

// The program's start up to its event loop: the application object, the user's language
// (InstallTranslations), the application's title, icon (once the main window has been drawn) and
// desktop id, the decimal separator, the command line (ReadWindowCommandLine) and the main window
// (FormCuesmith), which picks the command line's FILE once the event loop runs. When the command
// line asks for no window (help, version, a usage error), prints its text and returns the exit
// status instead. The program's entry and the start-up benchmark start alike; argc and argv must
// outlive the application.
std::optional<int> StartProgram(int& argc, char** argv);

}  // namespace cuesmith
