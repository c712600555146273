#pragma once

#include <QIcon>

namespace cuesmith {

// The program's icon: the icon theme's icon named after the desktop id, so that a theme can replace
// it, else the built-in drawing.
QIcon ProgramIcon();

// The packaged cuesmith.svg built into the program, offered at the sizes title bars, task bars and
// window switchers ask for, and drawn at the size asked for when it is asked for.
QIcon BuiltInProgramIcon();

}  // namespace cuesmith
