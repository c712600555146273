/*
 * Checks how the input and output pickers are linked. The output folder follows the input folder,
 * but moving the output side never moves the input side. The one file-type filter sets which names
 * both lists show, and choosing in the output list fills the output name. SetUp builds a Documents
 * tree with a films folder holding .txt and .sub files and an old subfolder, then opens the
 * window. Navigation happens through the fixture's ClickEntry and DoubleClickEntry, and the checks
 * read each list's Directory and Shown entries.
 */
#include "tests/ui/MainWindowFixture.h"

#include <QDir>
#include <QTest>

namespace cuesmith {
namespace {

class Pickers : public MainWindowFixture {
protected:
    void SetUp() override
    {
        home.Write("Documents/a.txt");
        home.Write("Documents/films/one.txt");
        home.Write("Documents/films/two.sub");
        home.Write("Documents/films/three.txt");
        home.MakeFolder("Documents/films/old");
        home.MakeFolder("Documents/other");
        OpenWindow();
    }
};

TEST_F(Pickers, TheOutputSideFollowsTheInputFolderAndNeverTheReverse)
{
    TFormCuesmith& form = *window;
    DoubleClickEntry(*form.DirectoryListBoxInput, "films");
    const QString films = home.PathOf("Documents/films");
    EXPECT_EQ(form.DirectoryListBoxInput->Directory(), films);
    EXPECT_EQ(form.DirectoryListBoxOutput->Directory(), films);
    EXPECT_EQ(form.FileListBoxOutput->Directory(), films);
    // The default text filter hides two.sub and the old folder.
    EXPECT_EQ(Shown(*form.FileListBoxOutput), (QStringList{"one.txt", "three.txt"}));
    EXPECT_EQ(form.DriveComboBoxOutput->Drive(), "/");

    // Entering a subfolder on the output side alone leaves both input controls where they were.
    DoubleClickEntry(*form.DirectoryListBoxOutput, "old");
    EXPECT_EQ(form.DirectoryListBoxOutput->Directory(), home.PathOf("Documents/films/old"));
    EXPECT_EQ(form.DirectoryListBoxInput->Directory(), films);
    EXPECT_EQ(form.FileListBoxInput->Directory(), films);

    // Going up on the input side pulls the output side along again, even after the output side was
    // moved on its own.
    DoubleClickEntry(*form.DirectoryListBoxInput, "Documents");
    EXPECT_EQ(form.DirectoryListBoxOutput->Directory(), home.PathOf("Documents"));
    EXPECT_EQ(form.FileListBoxOutput->Directory(), home.PathOf("Documents"));
}

TEST_F(Pickers, TheChosenFileTypeAppliesToBothFileLists)
{
    TFormCuesmith& form = *window;
    DoubleClickEntry(*form.DirectoryListBoxInput, "films");
    const struct {
        Qt::Key Key;
        const char* Shown;
        QStringList Files;
    } picks[] = {
        {Qt::Key_Down, "Subtitle files (*.sub)", {"two.sub"}},
        {Qt::Key_Down, "All files (*.*)", {"one.txt", "three.txt", "two.sub"}},
        {Qt::Key_Home, "Text files (*.txt)", {"one.txt", "three.txt"}},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.Shown);
        // The combo starts at the text filter. Down moves to the subtitle filter and then to all
        // files, and Home returns to the first entry.
        QTest::keyClick(form.FilterComboBox1, pick.Key);
        EXPECT_EQ(form.FilterComboBox1->currentText(), pick.Shown);
        EXPECT_EQ(Shown(*form.FileListBoxInput), pick.Files);
        EXPECT_EQ(Shown(*form.FileListBoxOutput), pick.Files);
    }
}

TEST_F(Pickers, SelectingAnOutputFileFillsTheOutputName)
{
    TFormCuesmith& form = *window;
    DoubleClickEntry(*form.DirectoryListBoxInput, "films");
    ClickEntry(*form.FileListBoxOutput, "three.txt");
    EXPECT_EQ(form.Edit1->text(), "three.txt");

    // The output list holds one.txt then three.txt, so Up from three.txt selects one.txt and again
    // fills Edit1.
    QTest::keyClick(form.FileListBoxOutput, Qt::Key_Up);
    EXPECT_EQ(form.Edit1->text(), "one.txt");
    QTest::keyClick(form.FileListBoxOutput, Qt::Key_Down);
    EXPECT_EQ(form.Edit1->text(), "three.txt");

    ClickEntry(*form.FileListBoxInput, "one.txt");
    EXPECT_EQ(form.Edit1->text(), "three.txt") << "the input list leaves the output name alone";
}

}  // namespace
}  // namespace cuesmith
