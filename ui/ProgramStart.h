#pragma once

namespace cuesmith {

// The program's start up to its event loop: the application object, its title, icon and desktop
// entry, the decimal separator, and the main window (FormCuesmith). The program's entry and the
// start-up benchmark start alike; argc and argv must outlive the application.
void StartProgram(int& argc, char** argv);

}  // namespace cuesmith
