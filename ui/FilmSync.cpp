/*
 * Runs the sync program on a film and a subtitle input, then ends in one of three ways. A failure
 * is reported in a warning that names the file it is about. A match that is not confident is
 * refused. A confident finding is described to the user, and only after a Yes is a re-timed output
 * written.
 */
#include "ui/Unit1.h"

#include "platform/BusyCursor.h"
#include "platform/FolderEntries.h"
#include "platform/MessageBoxFlags.h"
#include "platform/PathJoin.h"
#include "platform/TApplication.h"
#include "runtime/FormatSettings.h"
#include "sync/plan/SyncFinding.h"
#include "ui/SyncAnswerText.h"
#include "ui/SyncProgramRun.h"

namespace cuesmith {

// The input is re-timed by what the film says only when the match is sure and the user agrees.
void TFormCuesmith::SyncToFilm(const QByteArray& film, const QByteArray& input, const QByteArray& output)
{
    const QString caption = SyncCaption();
    // No answer means the user cancelled the progress dialog, so nothing more is shown.
    const std::optional<SyncAnswer> answer = AskSyncProgram(this, caption, film, input);
    if (!answer) return;
    const QString filmName = ShownName(FileNameOf(film));
    if (const auto* failure = std::get_if<SyncFailure>(&*answer)) {
        // The failure's File decides whose name opens the message; a Program failure is named as
        // the sync program itself.
        const QString name = failure->File == SyncFailure::Of::Film    ? filmName
                             : failure->File == SyncFailure::Of::Input ? ShownName(FileNameOf(input))
                                                                       : tr("The sync program");
        Application.MessageBox(SyncFailureText(name, failure->Message), caption, MB_OK | MB_ICONWARNING);
        return;
    }
    const SyncProgramFinding& finding = std::get<SyncProgramFinding>(*answer);
    if (!finding.Confident) {
        Application.MessageBox(SyncRefusalText(finding, filmName, FormatSettings.DecimalSeparator), caption, MB_OK | MB_ICONWARNING);
        return;
    }
    // Anything but Yes, including closing the box, leaves the output unwritten.
    if (Application.MessageBox(SyncFindingText(finding, filmName, FormatSettings.DecimalSeparator) +
                                   QStringLiteral("\r\n\r\n") + tr("Make the output with this?"),
                               caption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    {
        // The busy cursor lasts only for the re-timing and ends with this scope before OutputMade
        // runs.
        const BusyCursor busy;
        converter_.Retime(InputFile{input.toStdString()}, OutputFile{output.toStdString()}, PlanOf(finding.Found));
    }
    OutputMade();
}

}  // namespace cuesmith
