// "Sync to film..." through the window, on the sync tests' films (make_media.sh), with the sync
// program run as the window runs it.
#include "tests/ui/MainWindowFixture.h"

#include "platform/MessageBoxFlags.h"
#include "tests/qtsupport/DroppedFiles.h"
#include "tests/sync/SyncMedia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace cuesmith {
namespace {

// The media's sentences as MicroDVD lines timed at rate, shiftSeconds late, after a header line.
QByteArray SubtitlesAt(PositiveFraction rate, const QByteArray& header, double shiftSeconds)
{
    // The {1}{1} line carries header ahead of the cues, such as the "25" these tests pass for the
    // 25 frames a second they time at; the cues follow it, each with the same {y:i} tag and text
    // so that only their frame numbers differ.
    QByteArray text = "{1}{1}" + header + "\r\n";
    for (const Cue& cue : CuesAt(SpokenSpans(), rate, shiftSeconds)) {
        text += "{" + QByteArray::number(cue.Start) + "}{" + QByteArray::number(cue.End) + "}{y:i}Words\r\n";
    }
    return text;
}

// The answer for Movie.sub, timed at 25 frames a second and 2.5 s late, against the 24000/1001
// film: 60 of the film's frames last 60 × 1001 / 24000 = 2.5025 s, which is shown as 2.50.
const QString Late = QStringLiteral("The subtitles are 2.50 s late (60 frames) and were made for 25 frames a second; "
                                    "the film runs at 23.976.");

// The top-level widget of that class that is shown, if any.
template <class Dialog>
Dialog* ShownDialog()
{
    // topLevelWidgets also lists hidden widgets, so isVisible decides; the first visible one of
    // the class is returned.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// Calls answer with the dialog once one of that class shows (in the event loop that shows it).
template <class Dialog>
void WhenShown(const std::function<void(Dialog&)>& answer)
{
    // The dialog's own event loop blocks the click that opened it, so a 5 ms timer polls from
    // inside that loop. Parenting it to qApp makes it a direct child that StopWaitingForDialogs
    // can find.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        Dialog* dialog = ShownDialog<Dialog>();
        if (!dialog) return;
        // Stopped and released before answer runs, so a nested loop inside answer (such as
        // qWaitFor) cannot fire the poll a second time.
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
    });
    poll->start(5);
}

class SyncToFilm : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // Movie.sub is 2.5 s late at 25 frames a second, and Movie.mkv links to the NTSC film.
        // Movie.txt shares the base name but is no film, and the offer of Movie.mkv shows it is
        // passed over. Other.mkv links to the 25 frames a second film for the drop tests.
        home.Write("Documents/films/Movie.sub", SubtitlesAt({25, 1}, "25", 2.5));
        Link("film-ntsc.mp4", "Documents/films/Movie.mkv");
        home.Write("Documents/films/Movie.txt", "not a film");
        Link("film-25.mkv", "Documents/films/Other.mkv");
        OpenWindow();
        DoubleClickEntry(*window->DirectoryListBoxInput, "films");
        Select("Movie.sub");
    }

    void Link(const std::string& media, const QString& at) const
    {
        ASSERT_TRUE(QFile::link(QString::fromStdString(SyncMedia(media).string()), home.PathOf(at)));
    }

    void Select(const QString& name)
    {
        // The file list shows only what the current filter matches, so a filter listing the name
        // is picked before the name is clicked.
        ASSERT_TRUE(window->FilterComboBox1->PickEntryFor(name));
        ClickEntry(*window->FileListBoxInput, name);
    }

    QString Films(const QString& name = {}) const { return home.PathOf("Documents/films/" + name); }

    // Presses "Sync to film..." and answers the film dialog with film (the one it offers when
    // empty); what the dialog offered, or nothing when none showed.
    std::optional<QString> SyncTo(const QString& film = {})
    {
        // Stays empty when no file dialog shows, as in the refusals, which compare it with
        // std::nullopt.
        std::optional<QString> offered;
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            // The first selected file is the one the dialog offers; value(0) gives an empty string
            // if none is selected.
            offered = dialog.selectedFiles().value(0);
            if (!film.isEmpty()) dialog.selectFile(film);
            static_cast<QDialog&>(dialog).accept();  // as its Open button does
        });
        // The click returns only after the whole sync has run, dialogs and scripted boxes
        // included.
        QTest::mouseClick(window->btnSync, Qt::LeftButton);
        // A poll whose dialog never showed would otherwise answer a dialog opened by a later call.
        StopWaitingForDialogs();
        return offered;
    }

    // A poll for a dialog that never showed stops with the test.
    static void StopWaitingForDialogs()
    {
        // Only the direct QTimer children of qApp, which are the polls WhenShown makes;
        // deleteLater takes effect on the next pass of the event loop.
        for (QTimer* poll : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) poll->deleteLater();
    }

    // What cuesmith-shift --sync-to writes for the same input and film.
    QByteArray CommandLineOutput(const QString& film, const QString& input) const
    {
        const QString output = home.PathOf("expected.sub");
        // Removed first so that a file left by an earlier case cannot pass for this one's output.
        QFile::remove(output);
        QProcess program;
        program.start(QStringLiteral(CUESMITH_SHIFT_PROGRAM), {"--sync-to", film, input, output});
        // Waits at most 60 s; a failure is reported and the file is still read.
        EXPECT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        return home.Read("expected.sub");
    }

    QStringList Texts() const
    {
        QStringList texts;
        // The texts in the order the boxes were shown, for failure messages and for checks by
        // position.
        for (const auto& box : boxes.Boxes()) texts.append(box.Text);
        return texts;
    }

    // Hidden entries are listed as well, so any file left behind, dot-named or not, changes the
    // list.
    QStringList FilmsFolder() const { return QDir(Films()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
};

TEST_F(SyncToFilm, TheRowUnderAboutIsNextInTheTabOrder)
{
    TFormCuesmith& form = *window;
    // About ends at 408 + 25 = 433, Sync starts 6 below at 439 and ends at 464, which leaves the
    // same 6 to the bottom of the 470 high form.
    EXPECT_EQ(form.size(), QSize(312, 470)) << "the client area grows by the row";
    EXPECT_EQ(form.btnAbout->geometry(), QRect(8, 408, 297, 25)) << "About stays";
    EXPECT_EQ(form.btnSync->geometry(), QRect(8, 439, 297, 25)) << "the size and margins of About";
    EXPECT_EQ(form.btnSync->text(), "Sync to film...");
    EXPECT_EQ(form.btnSync->toolTip(), "Find the shift and the frame rate from the film's speech");
    EXPECT_TRUE(form.btnSync->isEnabled());
    EXPECT_EQ(form.btnAbout->nextInFocusChain(), form.btnSync);
    // Tab moves focus only inside the active window.
    QApplication::setActiveWindow(&form);
    form.btnAbout->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.btnAbout, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.btnSync);
    QTest::keyClick(form.btnSync, Qt::Key_Tab);
    // Tab from the last control wraps round to the file list at the head of the chain.
    EXPECT_EQ(QApplication::focusWidget(), form.FileListBoxInput) << "and round again";
}

TEST_F(SyncToFilm, TheDialogOpensInTheInputsFolderOnTheFilmOfItsName)
{
    std::optional<QString> offered;
    QStringList filters;
    QString folder;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        offered = dialog.selectedFiles().value(0);
        filters = dialog.nameFilters();
        folder = dialog.directory().absolutePath();
        // Rejected, so only what the dialog offered is checked and no sync runs.
        dialog.reject();
    });
    QTest::mouseClick(window->btnSync, Qt::LeftButton);

    EXPECT_EQ(offered, Films("Movie.mkv"));
    // Films() ends in '/', which absolutePath does not, so the slash is chopped.
    EXPECT_EQ(folder, Films().chopped(1));
    ASSERT_EQ(filters.size(), 3);
    ASSERT_TRUE(filters[0].startsWith("Films and sound (")) << filters[0].toStdString();
    // The patterns between the last '(' and the closing ')', split on spaces: "Films and sound
    // (*.mkv *.mp4 …)" gives "*.mkv", "*.mp4" and so on.
    const QStringList films = filters[0].sliced(filters[0].lastIndexOf('(') + 1).chopped(1).split(' ');
    for (const char* type : {"*.mkv", "*.mp4", "*.avi", "*.ts", "*.m2ts", "*.webm", "*.mov", "*.wmv", "*.mpg", "*.flac", "*.wav", "*.mp3"}) {
        EXPECT_TRUE(films.contains(type)) << type;
    }
    EXPECT_EQ(filters[1], "Subtitle files in sync with the film (*.srt *.sub)");
    EXPECT_TRUE(boxes.Boxes().empty()) << "a dialog closed without a film does nothing";
    EXPECT_FALSE(QFile::exists(Films("Output.txt")));
}

TEST_F(SyncToFilm, ShiftedAndRateScaledOutputsAreTheCommandLinesToTheByte)
{
    // 2.0 s late at 25 frames a second is 2.0 × 25 = 50 frames, against a film at that same rate.
    home.Write("Documents/films/Shifted.sub", SubtitlesAt({25, 1}, "25", 2.0));
    Link("film-25.mkv", "Documents/films/Shifted.avi");
    const struct {
        QString input;
        QString film;
        QString said;
    } cases[] = {
        {"Movie.sub", "Movie.mkv", Late},
        {"Shifted.sub", "Shifted.avi",
         "The subtitles are 2.00 s late (50 frames) and were made for the film's 25 frames a second."},
    };
    // Listed under the input's file type, which the output list takes.
    Type(*window->Edit1, "Synced.sub");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        // Each case starts without Synced.sub and with the file list read again, so the new output
        // is what the list then shows.
        QFile::remove(Films("Synced.sub"));
        window->FileListBoxInput->Update();
        Select(c.input);
        const std::size_t before = boxes.Boxes().size();
        // Answers the question box, which is the first of the two boxes expected.
        boxes.Answer(IDYES);
        EXPECT_EQ(SyncTo(), Films(c.film)) << "the film of the input's name is offered";

        // The question comes first, then the success message.
        ASSERT_EQ(boxes.Boxes().size(), before + 2) << Texts().join(" | ").toStdString();
        const auto& question = boxes.Boxes()[before];
        EXPECT_TRUE(question.Text.startsWith(c.said + "\r\nConfidence ")) << question.Text.toStdString();
        EXPECT_TRUE(question.Text.endsWith(").\r\n\r\nMake the output with this?")) << question.Text.toStdString();
        EXPECT_EQ(question.Caption, "Sync to film");
        EXPECT_EQ(question.Flags, MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(boxes.Boxes()[before + 1].Text, "Output-file successfully created.");
        EXPECT_TRUE(Shown(*window->FileListBoxOutput).contains("Synced.sub")) << "the output list is read again";
        // The window's output must equal, byte for byte, what the command-line program writes for
        // the same film and input.
        EXPECT_EQ(home.Read("Documents/films/Synced.sub"), CommandLineOutput(Films(c.film), Films(c.input)));
    }
}

TEST_F(SyncToFilm, NoWritesNothing)
{
    // No answer is queued, so the one box shown is the question and Output.txt stays absent.
    SyncTo();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(Late));
    EXPECT_FALSE(QFile::exists(Films("Output.txt")));
}

TEST_F(SyncToFilm, CancelStopsTheReadingAndWritesNothing)
{
    // Taken before the sync, so any output or temporary file left after the cancel shows as a
    // difference.
    const QStringList before = FilmsFolder();
    bool cancelled = false;
    // Once the reading is under way.
    WhenShown<QProgressDialog>([&](QProgressDialog& progress) {
        EXPECT_EQ(progress.labelText(), "Reading Movie.mkv...");
        // Waits until the reading has made progress, so the cancel lands while the film is being
        // read rather than before the reading starts.
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress.value() > 0; })) << "the reading is under way";
        QPushButton* cancel = progress.findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "Cancel");
        // Clicked from inside the progress dialog's own event loop, which is where the poll runs.
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelled = true;
    });
    SyncTo();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(boxes.Boxes().empty()) << Texts().join(" | ").toStdString();
    EXPECT_EQ(FilmsFolder(), before) << "no output, no temporary file";
    EXPECT_EQ(ShownDialog<QProgressDialog>(), nullptr);
}

TEST_F(SyncToFilm, AFilmThatDoesNotFollowTheSubtitlesOrCannotBeReadIsReported)
{
    // One film lacks speech, so the sync refuses; the other cannot be read, so it fails. Both ways
    // end in a warning with "Nothing was written." and leave the window open.
    Link("no-speech.mkv", "Documents/films/no-speech.mkv");
    Link("not-media.mkv", "Documents/films/not-media.mkv");
    const struct {
        QString film;
        QString starts;
    } cases[] = {
        {"no-speech.mkv", "No confident match was found between the subtitles and no-speech.mkv (confidence "},
        {"not-media.mkv", "not-media.mkv is neither a film nor a subtitle file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.film.toStdString());
        const std::size_t before = boxes.Boxes().size();
        // The film is chosen in the dialog in place of the one it offers.
        SyncTo(Films(c.film));
        ASSERT_EQ(boxes.Boxes().size(), before + 1);
        const auto& box = boxes.Boxes().back();
        EXPECT_TRUE(box.Text.startsWith(c.starts)) << box.Text.toStdString();
        EXPECT_TRUE(box.Text.endsWith(".\r\nNothing was written.")) << box.Text.toStdString();
        EXPECT_EQ(box.Caption, "Sync to film");
        EXPECT_EQ(box.Flags, MB_OK | MB_ICONWARNING);
        EXPECT_FALSE(QFile::exists(Films("Output.txt")));
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(SyncToFilm, TheRefusalsAndTheOverwriteQuestionOfMakeOutputComeFirst)
{
    // With Output.txt present, the overwrite question of the normal conversion comes before the
    // file dialog; with no answer queued, nothing is asked for and nothing is replaced.
    home.Write("Documents/films/Output.txt", "old");
    // No: neither the film is asked for nor anything written.
    EXPECT_EQ(SyncTo(), std::nullopt);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "Output-file already exists.\r\nOverwrite?");
    EXPECT_EQ(boxes.Boxes()[0].Caption, "File exists");
    EXPECT_EQ(home.Read("Documents/films/Output.txt"), "old");

    // Yes, then Yes to the answer: replaced.
    boxes.Answer(IDYES);
    boxes.Answer(IDYES);
    EXPECT_EQ(SyncTo(), Films("Movie.mkv"));
    // Box 0 is the first overwrite question, so box 1 is the second one, asked before the film
    // dialog.
    EXPECT_EQ(Texts().mid(1, 1), QStringList{"Output-file already exists.\r\nOverwrite?"});
    EXPECT_EQ(Texts().back(), "Output-file successfully created.");
    EXPECT_EQ(home.Read("Documents/films/Output.txt"), CommandLineOutput(Films("Movie.mkv"), Films("Movie.sub")));

    // No input selected.
    window->FileListBoxInput->Update();
    // Row -1 leaves no input selected, and the refusal comes before any film is asked for.
    window->FileListBoxInput->setCurrentRow(-1);
    EXPECT_EQ(SyncTo(), std::nullopt);
    EXPECT_EQ(Texts().back(), "Input-file not found");
}

TEST_F(SyncToFilm, AFilmDroppedWhileASubtitleFileIsSelectedIsSyncedTo)
{
    boxes.Answer(IDYES);
    bool dialogShown = false;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        dialogShown = true;
        dialog.reject();
    });
    ASSERT_TRUE(Drop(*window, *Files({Films("Other.mkv")})));
    // No dialog shows, so the poll would otherwise outlive the drop.
    StopWaitingForDialogs();
    EXPECT_FALSE(dialogShown) << "the dropped film is the film";
    // The two boxes are the sync's question, answered Yes, and then the success message.
    ASSERT_EQ(boxes.Boxes().size(), 2u) << Texts().join(" | ").toStdString();
    EXPECT_EQ(boxes.Boxes()[1].Text, "Output-file successfully created.");
    EXPECT_EQ(home.Read("Documents/films/Output.txt"), CommandLineOutput(Films("Other.mkv"), Films("Movie.sub")));
}

TEST_F(SyncToFilm, AFilmDroppedWithoutASelectedFileIsPickedAsAnyFile)
{
    // With nothing selected, the drop picks the film as an input file: the filter turns to all
    // files and no sync runs.
    window->FileListBoxInput->setCurrentRow(-1);
    ASSERT_TRUE(Drop(*window, *Files({Films("Other.mkv")})));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(QFile::exists(Films("Output.txt")));
    EXPECT_EQ(window->FilterComboBox1->currentText(), "All files (*.*)");
    EXPECT_EQ(window->FileListBoxInput->FileName(), Films("Other.mkv"));
}

}  // namespace
}  // namespace cuesmith
