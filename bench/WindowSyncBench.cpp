// Times "Sync to film..." in the window against cuesmith-shift --sync-to on the same film, offscreen:
//   window_sync_bench SHIFT_PROGRAM ROUNDS [FILM SUBTITLES]
// Each round, in turn: the window from the film's choice (a drop, so that no dialog is timed) to
// its answer, the longest the event loop went without running meanwhile (it must repaint at least
// every 100 ms), and cuesmith-shift --sync-to FILM SUBTITLES OUTPUT; then once, Cancel pressed
// while the film is read until the window is back. Medians. Without FILM, the tests' NTSC film
// and subtitles 2.5 s late at 25 frames a second.

#include "platform/MessageBoxFlags.h"
#include "platform/MessageBoxPresenter.h"
#include "platform/TApplication.h"
#include "ui/Unit1.h"
#include "tests/sync/SyncMedia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace cuesmith;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Notes when the sync's answer shows and answers No, so that nothing is written.
class AnswerClock final : public MessageBoxPresenter {
public:
    explicit AnswerClock(const QElapsedTimer& clock) : clock_(clock) {}
    int Present(QWidget*, const QString& text, const QString&, unsigned flags) override
    {
        answeredAt = clock_.nsecsElapsed() / 1e6;
        answer = text;
        return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    }
    double answeredAt = 0;
    QString answer;

private:
    const QElapsedTimer& clock_;
};

// The longest time between two turns of the event loop while it lives.
class LoopGaps {
public:
    LoopGaps()
    {
        clock_.start();
        QObject::connect(&tick_, &QTimer::timeout, &tick_, [this] {
            longest = std::max(longest, clock_.nsecsElapsed() / 1e6 - last_);
            last_ = clock_.nsecsElapsed() / 1e6;
        });
        tick_.start(5);
    }
    double longest = 0;

private:
    QElapsedTimer clock_;
    QTimer tick_;
    double last_ = 0;
};

QByteArray Subtitles()
{
    QByteArray text = "{1}{1}25\r\n";
    for (const Cue& cue : CuesAt(SpokenSpans(), {25, 1}, 2.5)) {
        text += "{" + QByteArray::number(cue.Start) + "}{" + QByteArray::number(cue.End) + "}{y:i}Words\r\n";
    }
    return text;
}

}  // namespace

namespace {

void Measure(int argc, char** argv)
{
    // Before the window's folder list makes its folder the current one.
    const QString shiftProgram = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int rounds = std::atoi(argv[2]);
    QTemporaryDir folder;
    const QString film = argc == 5 ? QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath()
                                   : QString::fromStdString(SyncMedia("film-ntsc.mp4").string());
    const QString input = folder.filePath(QStringLiteral("in.sub"));
    if (argc == 5) QFile::copy(QString::fromLocal8Bit(argv[4]), input);
    else if (QFile file(input); file.open(QIODevice::WriteOnly)) file.write(Subtitles());

    QElapsedTimer clock;
    clock.start();
    AnswerClock answers(clock);
    Application.SetMessageBoxPresenter(&answers);
    TFormCuesmith form;
    form.show();
    form.DirectoryListBoxInput->SetDirectory(folder.path());
    form.FilterComboBox1->PickEntryFor(QStringLiteral("in.sub"));
    form.FileListBoxInput->SelectLocalName("in.sub");

    std::vector<double> window, gaps, commandLine;
    for (int round = 0; round < rounds; ++round) {
        const LoopGaps loop;
        const double pressed = clock.nsecsElapsed() / 1e6;
        emit form.OnDropFile(QFile::encodeName(film));
        window.push_back(answers.answeredAt - pressed);
        gaps.push_back(loop.longest);

        QElapsedTimer run;
        run.start();
        QProcess shift;
        shift.setStandardErrorFile(QProcess::nullDevice());
        shift.start(shiftProgram, {QStringLiteral("--sync-to"), film, QStringLiteral("-f"), input, folder.filePath("out.sub")});
        shift.waitForFinished(-1);
        commandLine.push_back(run.nsecsElapsed() / 1e6);
        if (shift.exitStatus() != QProcess::NormalExit || shift.exitCode() != 0) {
            std::fprintf(stderr, "cuesmith-shift --sync-to failed (%d)\n", shift.exitCode());
            std::exit(1);
        }
    }
    std::printf("answer: %s\n", answers.answer.section(QLatin1Char('\r'), 0, 0).toLocal8Bit().constData());
    std::printf("median of %d rounds: window, film chosen to answer %.0f ms; cuesmith-shift --sync-to %.0f ms; "
                "difference %+.0f ms; longest event-loop gap %.0f ms\n",
                rounds, Median(window), Median(commandLine), Median(window) - Median(commandLine), Median(gaps));

    // Cancel once the reading is under way.
    double cancelledAt = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (!progress || !progress->isVisible() || progress->value() < 10) continue;
            watch.stop();
            cancelledAt = clock.nsecsElapsed() / 1e6;
            progress->cancel();
        }
    });
    watch.start(1);
    emit form.OnDropFile(QFile::encodeName(film));
    std::printf("Cancel to the window back: %.0f ms\n", cancelledAt > 0 ? clock.nsecsElapsed() / 1e6 - cancelledAt : -1.0);
    Application.SetMessageBoxPresenter(nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: window_sync_bench SHIFT_PROGRAM ROUNDS [FILM SUBTITLES]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application.Initialize(argc, argv);
    Measure(argc, argv);
    // The window is gone; the application goes before the static objects its end needs.
    Application.Finalize();
    return 0;
}
