/*
 * Runs the sync program as a child process behind a window-modal progress dialog. It passes the
 * film and input paths on standard input and reads answer lines from standard output. A nested
 * event loop waits until the child ends or the user cancels. A child that ends without a finding
 * or a failure is reported by how it stopped.
 */
#include "ui/SyncProgramRun.h"

#include "generated/InstallLayout.h"
#include "platform/FolderEntries.h"
#include "platform/PathJoin.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>

#include <cmath>

namespace cuesmith {

namespace {

// The context of these texts in the window's catalogues.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(cuesmith::SyncProgramRun)
};

const QString SyncProgramName = QStringLiteral("cuesmith-shift-sync");

// Prefers a program beside the executable, else the install layout's sync folder relative to it;
// cleanPath folds any "..".
QString SyncProgramPath()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString beside = folder.filePath(SyncProgramName);
    if (QFileInfo(beside).isFile()) return beside;
    return QDir::cleanPath(folder.filePath(QStringLiteral(CUESMITH_SYNC_PROGRAM_FOLDER "/") + SyncProgramName));
}

// The answer of a child that ended without one.
SyncFailure Stopped(const QProcess& child)
{
    // This is checked first because the exit status and code mean nothing for a child that never
    // ran.
    if (child.error() == QProcess::FailedToStart) {
        return {SyncFailure::Of::Program, Text::tr("cannot be started: %1").arg(child.errorString())};
    }
    // A film that takes the decoder down is what ends the reading early.
    if (child.exitStatus() == QProcess::CrashExit) return {SyncFailure::Of::Film, Text::tr("cannot be read: its reading stopped")};
    return {SyncFailure::Of::Program, Text::tr("stopped without an answer (exit status %1)").arg(child.exitCode())};
}

}  // namespace

std::optional<SyncAnswer> AskSyncProgram(QWidget* owner, const QString& caption, const QByteArray& film, const QByteArray& input)
{
    QProgressDialog progress(Text::tr("Reading %1...").arg(ShownName(FileNameOf(film))), Text::tr("Cancel"), 0, 100, owner);
    progress.setWindowTitle(caption);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // With neither auto-close nor auto-reset, reaching 100 neither hides nor resets the dialog
    // before the answer has been read.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);

    QProcess child;
    child.setProgram(SyncProgramPath());
    child.setArguments({QStringLiteral("--answer-for-window")});
    // Standard error is discarded, so only standard output carries answer lines.
    child.setStandardErrorFile(QProcess::nullDevice());
    std::optional<SyncAnswer> answer;
    QStringList warnings;
    bool cancelled = false;
    QEventLoop loop;
    const auto readLines = [&] {
        while (child.canReadLine()) {
            const std::optional<SyncAnswerLine> line = ReadSyncAnswerLine(child.readLine().trimmed());
            if (!line) continue;
            if (const auto* done = std::get_if<SyncProgress>(&*line)) progress.setValue(static_cast<int>(std::lround(done->Done * 100)));
            else if (const auto* warning = std::get_if<SyncWarning>(&*line)) warnings.append(warning->Text);
            else if (const auto* finding = std::get_if<SyncProgramFinding>(&*line)) answer = *finding;
            else answer = std::get<SyncFailure>(*line);
        }
    };
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, readLines);
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) loop.quit();
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        child.kill();
    });
    child.start();
    // Each path goes as raw bytes ended by a NUL, so names with spaces or newlines pass unchanged.
    // Closing the channel gives the child the end of its input.
    child.write(film + '\0' + input + '\0');
    child.closeWriteChannel();
    // The loop runs only while the child runs; one that did not start is left for Stopped to
    // report.
    if (child.state() != QProcess::NotRunning) loop.exec();
    if (cancelled) return std::nullopt;
    // Reads lines still buffered when the loop ended; a later finding or failure replaces an
    // earlier one.
    readLines();
    // Gathered warnings are attached only to a finding, not to a failure.
    if (auto* finding = answer ? std::get_if<SyncProgramFinding>(&*answer) : nullptr) finding->Warnings = warnings;
    if (answer) return answer;
    return Stopped(child);
}

}  // namespace cuesmith
