#pragma once

#include "ui/SyncProgramFinding.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

class QWidget;

namespace cuesmith {

using SyncAnswer = std::variant<SyncProgramFinding, SyncFailure>;

// Asks the sync program (cuesmith-shift-sync --answer-for-window) what the film says of the input,
// both paths the file system's bytes. The program runs in the window's environment, so that its
// messages come in the language of the window's gettext catalogues. It runs as a child process, so
// that the window neither loads the sync libraries at its start nor falls with a film that brings
// the reading down; it writes no file. Meanwhile a dialog over owner, captioned caption, shows how
// much of the film is read, names it and offers Cancel, and the window goes on repainting. The
// program is found beside the running one (the build) or in the package's folder for it
// (InstallLayout.h), never from anything the user gives.
// The answer: the finding, or why there is none (a child that cannot start, or stops without an
// answer, is a failure of the program or of the film); nothing when the user cancelled, the child
// then killed at once.
std::optional<SyncAnswer> AskSyncProgram(QWidget* owner, const QString& caption, const QByteArray& film, const QByteArray& input);

}  // namespace cuesmith
