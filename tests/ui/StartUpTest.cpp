/*
 * Checks what the main window shows straight after it opens. That covers its titles, its fixed
 * size, where both folder pickers start, the filter and which files it shows, the initial field
 * texts and the shift tooltip, and that no box appears. The start folder is the documents folder
 * named by the user's XDG user-dirs file, or Documents, or the home folder when neither exists. A
 * documents path that is a plain file is reported once, and the window still opens.
 */
#include "tests/ui/MainWindowFixture.h"

#include "platform/TApplication.h"

#include <QApplication>
#include <QDir>

namespace cuesmith {
namespace {

using StartUp = MainWindowFixture;

TEST_F(StartUp, BothPickersOpenOnTheDocumentsFolderWithTheInitialTexts)
{
    home.Write("Documents/film.txt");
    // The upper-case .TXT file is listed too, so the text filter ignores case, while film.sub is
    // left out.
    home.Write("Documents/FILM2.TXT");
    home.Write("Documents/film.sub");
    const QString documents = home.PathOf("Documents");
    TFormCuesmith& form = OpenWindow();

    // The window title and the application title are separate strings and differ here.
    EXPECT_EQ(form.windowTitle(), "Cuesmith 2.3");
    EXPECT_EQ(Application.Title(), "Cuesmith 2.0");
    EXPECT_EQ(QApplication::applicationName(), "Cuesmith 2.0") << "the name the desktop shows";
    EXPECT_EQ(form.size(), QSize(312, 470)) << "with the sync row";
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed size";
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(form.DirectoryListBoxInput->Directory(), documents);
    EXPECT_EQ(form.DirectoryListBoxOutput->Directory(), documents);
    EXPECT_EQ(form.FileListBoxInput->Directory(), documents);
    EXPECT_EQ(form.FileListBoxOutput->Directory(), documents);
    // Opening also changes the process's current directory to the start folder.
    EXPECT_EQ(QDir::currentPath(), documents);
    EXPECT_EQ(Shown(*form.FileListBoxInput), (QStringList{"film.txt", "FILM2.TXT"}));
    EXPECT_EQ(Shown(*form.FileListBoxOutput), (QStringList{"film.txt", "FILM2.TXT"}));
    EXPECT_EQ(form.FilterComboBox1->currentText(), "Text files (*.txt)");
    EXPECT_EQ(form.DriveComboBoxInput->Drive(), "/");

    EXPECT_EQ(form.EditAdd->text(), "0");
    EXPECT_EQ(form.EditInFrame->text(), "");
    EXPECT_EQ(form.EditOutFrame->text(), "");
    EXPECT_EQ(form.Edit1->text(), "Output.txt");
    EXPECT_TRUE(form.BitBtn1->isEnabled());
    EXPECT_EQ(form.EditAdd->toolTip(),
              "Number of frames you want to add to the output.\n"
              "Use positive values to make the subtitles come later.\n"
              "Use negative values to make the subtitles come earlier.");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(StartUp, TheDocumentsFolderIsTheOneTheUserDirsName)
{
    home.MakeFolder("Papers");
    home.MakeFolder("Documents");
    // $HOME in the user-dirs file is expanded against the fixture's home, and Papers wins over an
    // existing Documents folder.
    home.Write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    TFormCuesmith& form = OpenWindow();
    EXPECT_EQ(form.DirectoryListBoxInput->Directory(), home.PathOf("Papers"));
    EXPECT_EQ(form.DirectoryListBoxOutput->Directory(), home.PathOf("Papers"));
}

TEST_F(StartUp, WithoutADocumentsFolderBothOpenOnTheHomeFolder)
{
    TFormCuesmith& form = OpenWindow();
    EXPECT_EQ(form.DirectoryListBoxInput->Directory(), home.Path());
    EXPECT_EQ(form.DirectoryListBoxOutput->Directory(), home.Path());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(StartUp, ADocumentsFolderThatCannotBeEnteredIsReportedAndTheWindowStillOpens)
{
    // Documents exists but is a file, so it cannot be entered.
    home.Write("Documents", "not a folder");
    TFormCuesmith& form = OpenWindow();

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "Invalid filename.");
    EXPECT_EQ(boxes.Boxes()[0].Caption, "Cuesmith 2.0");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.EditAdd->toolTip(), "") << "the rest of the creation handler is skipped";
}

}  // namespace
}  // namespace cuesmith
