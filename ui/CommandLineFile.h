#pragma once

#include <QByteArray>

namespace cuesmith {

class TFormCuesmith;

// Picks the FILE of the window's command line (the file system's bytes) exactly as a file dropped
// onto the window is picked (TFormCuesmith::FormDropFile): a folder opens in the input folder list,
// a file is selected in its folder. A relative FILE is taken from startFolder, the folder the
// program started in. A FILE that is neither a file nor a folder is reported in a message box, and
// the window stays as it opened.
void PickCommandLineFile(TFormCuesmith& form, const QByteArray& file, const QByteArray& startFolder);

}  // namespace cuesmith
