/*
 * Tests PickCommandLineFile, which takes a path given on the command line as raw bytes and
 * resolves it against a start folder, here the test's home. The window opens on Documents, with a
 * films folder prepared by OpenWindowOnFilms. An existing file moves both folder lists, the
 * file-type filter and the selection to it. A folder only opens in the lists. A missing path
 * raises one warning box and leaves the window where it was.
 */
#include "tests/ui/MainWindowFixture.h"

#include "platform/MessageBoxFlags.h"
#include "tests/qtsupport/LocalFiles.h"
#include "ui/CommandLineFile.h"

#include <QFile>

namespace cuesmith {
namespace {

// The window opened on Documents, and the program started in the home folder.
class CommandLineFile : public MainWindowFixture {
protected:
    void SetUp() override { OpenWindowOnFilms(); }

    // The start folder is passed in the local encoding, the same bytes that relative paths are
    // resolved against.
    void Pick(const QByteArray& file) { PickCommandLineFile(*window, file, QFile::encodeName(home.Path())); }
};

TEST_F(CommandLineFile, AFileIsPickedAsADroppedOneIs)
{
    // A relative path, one with "." and "..", and an absolute path must all give the same result.
    for (const QByteArray& file : {QByteArray("Documents/films/film.sub"), QByteArray("./Documents/../Documents/films/film.sub"),
                                   QFile::encodeName(home.PathOf("Documents/films/film.sub"))}) {
        SCOPED_TRACE(file.toStdString());
        // Each pass starts again from Documents and the first filter entry, since the previous
        // pass moved them.
        window->DirectoryListBoxInput->SetDirectory(home.PathOf("Documents"));
        window->FilterComboBox1->setCurrentIndex(0);
        Pick(file);

        const QString films = home.PathOf("Documents/films");
        EXPECT_EQ(window->DirectoryListBoxInput->Directory(), films);
        EXPECT_EQ(window->DirectoryListBoxOutput->Directory(), films) << "the output side follows";
        EXPECT_EQ(window->FilterComboBox1->currentText(), "Subtitle files (*.sub)") << "a type that lists it";
        EXPECT_EQ(window->FileListBoxOutput->Mask(), "*.sub");
        EXPECT_EQ(window->FileListBoxInput->FileName(), home.PathOf("Documents/films/film.sub"));
        // A file that is found raises no message box.
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}

TEST_F(CommandLineFile, AFolderOpensInTheInputFolderList)
{
    Pick("Documents/films/season1");
    EXPECT_EQ(window->DirectoryListBoxInput->Directory(), home.PathOf("Documents/films/season1"));
    EXPECT_EQ(window->DirectoryListBoxOutput->Directory(), home.PathOf("Documents/films/season1"));
    EXPECT_EQ(window->FilterComboBox1->currentText(), "Text files (*.txt)");
    // -1: no file is selected after a folder is picked.
    EXPECT_EQ(window->FileListBoxInput->ItemIndex(), -1);
}

TEST_F(CommandLineFile, AFileWhoseNameIsNoUtf8IsPickedByItsBytes)
{
    // The byte 0xE9 alone is not valid UTF-8; the file must still be found and named by these
    // exact bytes.
    const QByteArray name = "Documents/films/Am\xe9lie.txt";
    WriteLocalFile(QFile::encodeName(home.Path()) + "/" + name, "");
    Pick(name);
    EXPECT_EQ(window->FileListBoxInput->LocalFileName(), QFile::encodeName(home.Path()) + "/" + name);
}

TEST_F(CommandLineFile, AMissingFileIsReportedAndTheWindowStaysOnTheStartFolder)
{
    // A trailing slash after a file, and an empty name, are reported as missing just as a name
    // that does not exist.
    const QByteArray missing[] = {"gone.sub", "Documents/films/film.sub/", ""};
    for (const QByteArray& file : missing) {
        SCOPED_TRACE(file.toStdString());
        const std::size_t before = boxes.Boxes().size();
        Pick(file);
        ASSERT_EQ(boxes.Boxes().size(), before + 1);
        const ScriptedMessageBoxes::Shown& box = boxes.Boxes().back();
        EXPECT_EQ(box.Text, "Cannot open " + QString::fromLatin1(file) + ": no such file or folder.");
        EXPECT_EQ(box.Caption, "File not found");
        EXPECT_EQ(box.Flags, unsigned(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(window->DirectoryListBoxInput->Directory(), home.PathOf("Documents"));
        EXPECT_EQ(window->FilterComboBox1->currentText(), "Text files (*.txt)");
        EXPECT_TRUE(window->isVisible());
    }
}

}  // namespace
}  // namespace cuesmith
