#pragma once

#include "conversion/retiming/FrameRate.h"
#include "sync/plan/SyncFinding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace cuesmith {

// What the sync program found for the window: the sync's finding, which PlanOf turns into the
// command line's exact re-timing, and what the window says of it.
struct SyncProgramFinding {
    SyncFinding Found;
    // The rate the input was made for: the film's over the ratio.
    FrameRate InputRate;
    // Whether the match is clearly better than chance; the input is re-timed only by such a one.
    bool Confident = false;
    // What the user should know of how the film was read, each following the film's name.
    QStringList Warnings;
};

// Why the sync program found nothing; Message follows the name of the file it is about.
struct SyncFailure {
    enum class Of { Film, Input, Program };
    Of File = Of::Program;
    QString Message;
};

// The fraction of the film read, from 0 to 1.
struct SyncProgress {
    double Done = 0;
};

// A warning of the film's reading, following the film's name.
struct SyncWarning {
    QString Text;
};

using SyncAnswerLine = std::variant<SyncProgress, SyncWarning, SyncProgramFinding, SyncFailure>;

// One line of the sync program's answer (cuesmith-shift-sync --answer-for-window), without its
// line end: "progress 0.42", "warning ...", "found ratio=960/1001 offset-steps=-250/1 ...",
// "failed film ...".
// Nothing for a line that is none of these.
std::optional<SyncAnswerLine> ReadSyncAnswerLine(const QByteArray& line);

}  // namespace cuesmith
