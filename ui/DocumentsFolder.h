#pragma once

#include <QString>

namespace cuesmith {

// The folder both pickers open on: the user's documents folder (XDG_DOCUMENTS_DIR of the user's
// xdg user-dirs, else ~/Documents) when it exists, else the home folder.
QString DocumentsFolder();

}  // namespace cuesmith
