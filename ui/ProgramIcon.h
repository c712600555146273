#pragma once

#include <QIcon>

namespace cuesmith {

// The program's icon, the packaged cuesmith.svg built into the program, drawn at the sizes title
// bars, task bars and window switchers ask for.
QIcon ProgramIcon();

}  // namespace cuesmith
