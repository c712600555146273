/*
 * Files and a folder whose Latin-1 names are not valid UTF-8 are listed with a replacement
 * character, yet opened and written under their true byte names. SetUp makes the folder with two
 * files through local byte paths, and InFolder builds every path from those raw bytes.
 */
#include "tests/ui/MainWindowFixture.h"

#include "platform/MessageBoxFlags.h"
#include "tests/qtsupport/LocalFiles.h"

#include <QFile>
#include <QTest>

namespace cuesmith {
namespace {

// Latin-1 names, as old subtitle archives hold them: no valid UTF-8, so shown with a replacement.
const QByteArray Folder = "Ordner\xe4";
const QByteArray Film = "Am\xe9lie.txt";
const QByteArray Earlier = "Bj\xf6rk.txt";
const QString Replaced = QString(QChar::ReplacementCharacter);

class UndecodableNames : public MainWindowFixture {
protected:
    void SetUp() override
    {
        home.MakeFolder("Documents");
        MakeLocalFolder(InFolder({}));
        WriteLocalFile(InFolder(Film), "{1000}{1050}Hello\r\n");
        WriteLocalFile(InFolder(Earlier), "earlier output");
        OpenWindow();
    }

    QByteArray InFolder(const QByteArray& name) const
    {
        // Built as bytes from the encoded home path and the raw names, never passing through
        // QString, so the undecodable bytes stay as they are on disk.
        return QFile::encodeName(home.PathOf("Documents/")) + Folder + '/' + name;
    }

    void Press() { QTest::mouseClick(window->BitBtn1, Qt::LeftButton); }
};

TEST_F(UndecodableNames, AreListedAndConvertFromTheWindow)
{
    TFormCuesmith& form = *window;
    DoubleClickEntry(*form.DirectoryListBoxInput, "Ordner" + Replaced);
    // InFolder({}) ends in '/', which the directory does not.
    EXPECT_EQ(form.DirectoryListBoxInput->LocalDirectory(), InFolder({}).chopped(1));
    EXPECT_EQ(form.DirectoryListBoxOutput->LocalDirectory(), InFolder({}).chopped(1)) << "the output side follows";
    EXPECT_EQ(Shown(*form.FileListBoxInput), (QStringList{"Am" + Replaced + "lie.txt", "Bj" + Replaced + "rk.txt"}));

    ClickEntry(*form.FileListBoxInput, "Am" + Replaced + "lie.txt");
    Type(*form.EditAdd, "25");
    Press();

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "Output-file successfully created.");
    // Adding 25 frames moves {1000}{1050} to {1025}{1075}, and the input stays as it was.
    EXPECT_EQ(ReadLocalFile(InFolder("Output.txt")), "{1025}{1075}Hello\r\n");
    EXPECT_EQ(ReadLocalFile(InFolder(Film)), "{1000}{1050}Hello\r\n");
}

TEST_F(UndecodableNames, AnOutputPickedFromTheListIsThatFile)
{
    TFormCuesmith& form = *window;
    DoubleClickEntry(*form.DirectoryListBoxInput, "Ordner" + Replaced);
    ClickEntry(*form.FileListBoxInput, "Am" + Replaced + "lie.txt");
    ClickEntry(*form.FileListBoxOutput, "Bj" + Replaced + "rk.txt");
    EXPECT_EQ(form.Edit1->text(), "Bj" + Replaced + "rk.txt");
    boxes.Answer(IDYES);
    Press();

    ASSERT_EQ(boxes.Boxes().size(), 2u) << "the existing file is asked about";
    EXPECT_EQ(boxes.Boxes()[0].Caption, "File exists");
    EXPECT_EQ(ReadLocalFile(InFolder(Earlier)), "{1000}{1050}Hello\r\n");
    // Still two names listed, so the output went into the existing file rather than a new one
    // under the shown name.
    EXPECT_EQ(Shown(*form.FileListBoxOutput).size(), 2) << "no file under the shown name was made";
}

}  // namespace
}  // namespace cuesmith
