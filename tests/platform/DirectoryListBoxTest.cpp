/*
 * Tests TDirectoryListBox on a PickerForm, together with the controls linked to it: the file list,
 * the drive selector and the filter. SetUp builds a small folder tree that each test works on. The
 * tests check the rows shown and their indents and icons, the current directory of the process,
 * the OnChange signals, failures raised as EInOutError, and the byte-exact names kept for entries
 * that are not valid UTF-8.
 */
#include "tests/platform/PickerForm.h"

#include "platform/ListItemDelegate.h"
#include "runtime/Exceptions.h"
#include "tests/qtsupport/ListEntries.h"
#include "tests/qtsupport/LocalFiles.h"
#include "tests/qtsupport/QtPrinting.h"
#include "tests/qtsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

// The first row whose text matches exactly, or nullptr when there is none.
QListWidgetItem* Entry(const QListWidget& list, const QString& text)
{
    const auto found = list.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

class DirectoryListBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A hidden folder, a file directly in films, and a file in beta. The listing tests expect
        // .hidden to be left out.
        folder.MakeFolder("films/beta");
        folder.MakeFolder("films/Alpha");
        folder.MakeFolder("films/.hidden");
        folder.Write("films/one.txt");
        folder.Write("films/beta/two.txt");
    }

    // Gtest builds the fixture anew for each test, so every test starts from a fresh tree and
    // form.
    TestFolder folder;
    PickerForm form;
};

TEST_F(DirectoryListBoxTest, ShowsTheChainFromTheRootThenTheSubfoldersIndented)
{
    form.Folders->SetDirectory(folder.PathOf("films"));

    // The expected rows are "/", each component of the path, then the subfolders. For a path like
    // /tmp/x/films, the rows would be "/", tmp, x, films, Alpha, beta, with chain 4.
    QStringList expected{"/"};
    expected += folder.PathOf("films").split('/', Qt::SkipEmptyParts);
    const qsizetype chain = expected.size();
    expected += QStringList{"Alpha", "beta"};
    EXPECT_EQ(Shown(*form.Folders), expected);

    for (int i = 0; i < form.Folders->count(); ++i) {
        SCOPED_TRACE(expected[i].toStdString());
        // Indents rise by one along the chain and stop at chain for the subfolders. In the example
        // above they are 0,1,2,3,4,4, and the current row is 3, which is films.
        EXPECT_EQ(form.Folders->item(i)->data(ListItemDelegate::IndentRole).toInt(), std::min<qsizetype>(i, chain));
        EXPECT_FALSE(form.Folders->item(i)->icon().isNull());
    }
    EXPECT_EQ(form.Folders->currentRow(), chain - 1);
}

// The image of an icon at the small size the lists draw.
QImage Drawn(const QIcon& icon, const QWidget& control)
{
    // Drawn at the small icon size and in one pixel format, so that comparing two images compares
    // pixels.
    const int side = control.style()->pixelMetric(QStyle::PM_SmallIconSize);
    return icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The style's icons load every image-format plug-in: the folder list and the drive selector take
// them once they have been drawn, in place of icons of the same size that load nothing.
TEST_F(DirectoryListBoxTest, TheFolderAndDriveIconsAreTheStylesOnceDrawn)
{
    form.Folders->SetDirectory(folder.PathOf("films"));
    const int chain = form.Folders->currentRow() + 1;
    const QImage open = Drawn(form.style()->standardIcon(QStyle::SP_DirOpenIcon), form);
    const QImage closed = Drawn(form.style()->standardIcon(QStyle::SP_DirClosedIcon), form);
    const QImage drive = Drawn(QFileIconProvider().icon(QFileIconProvider::Drive), form);
    ASSERT_NE(open, closed);
    // Before the first paint, the row holds an icon of the same size that is not the style's.
    EXPECT_NE(Drawn(form.Folders->item(0)->icon(), form), open) << "not before the list is drawn";
    EXPECT_EQ(Drawn(form.Folders->item(0)->icon(), form).size(), open.size());

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Until both have been drawn and have taken the style's icons, 5 s at most.
    const auto styled = [&] {
        return Drawn(form.Folders->item(0)->icon(), form) == open && Drawn(form.Drives->itemIcon(0), form) == drive;
    };
    // Polls every 10 ms, for up to 5000 ms.
    for (int waited = 0; waited < 5000 && !styled(); waited += 10) QTest::qWait(10);
    for (int i = 0; i < form.Folders->count(); ++i) {
        SCOPED_TRACE(form.Folders->item(i)->text().toStdString());
        // Rows of the chain down to the current folder show the open-folder image; subfolders show
        // the closed one.
        EXPECT_EQ(Drawn(form.Folders->item(i)->icon(), form), i < chain ? open : closed);
    }
    ASSERT_GT(form.Drives->count(), 0);
    for (int i = 0; i < form.Drives->count(); ++i) EXPECT_EQ(Drawn(form.Drives->itemIcon(i), form), drive);

    form.Folders->SetDirectory(folder.PathOf("films/beta"));
    // After the first drawing, a new listing uses the style's icons straight away, with no
    // repaint.
    EXPECT_EQ(Drawn(form.Folders->item(0)->icon(), form), open) << "a folder shown later has them at once";
}

TEST_F(DirectoryListBoxTest, SettingTheFolderEntersItAndMovesTheLinkedControls)
{
    QSignalSpy changes(form.Folders, &TDirectoryListBox::OnChange);
    form.Folders->SetDirectory(folder.PathOf("films"));

    EXPECT_EQ(form.Folders->Directory(), folder.PathOf("films"));
    // Setting the folder also changes the working directory of the process. The file list lists
    // only one.txt.
    EXPECT_EQ(QDir::currentPath(), folder.PathOf("films"));
    EXPECT_EQ(form.Files->Directory(), folder.PathOf("films"));
    EXPECT_EQ(form.Files->count(), 1);
    EXPECT_EQ(form.Drives->Drive(), "/");
    EXPECT_EQ(changes.count(), 1);

    // Setting the same folder again must not emit OnChange.
    form.Folders->SetDirectory(folder.PathOf("films"));
    EXPECT_EQ(changes.count(), 1) << "the same folder again is no change";
}

TEST_F(DirectoryListBoxTest, AFolderThatCannotBeEnteredFailsAndChangesNothing)
{
    form.Folders->SetDirectory(folder.PathOf("films"));
    QSignalSpy changes(form.Folders, &TDirectoryListBox::OnChange);

    // A missing path fails with FileNotFound; a path to a file fails with InvalidFilename.
    const struct {
        QString Path;
        int Code;
    } cases[] = {
        {folder.PathOf("missing"), InOutCode::FileNotFound},
        {folder.PathOf("films/one.txt"), InOutCode::InvalidFilename},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        try {
            form.Folders->SetDirectory(c.Path);
            ADD_FAILURE() << "no failure";
        } catch (const EInOutError& failure) {
            EXPECT_EQ(failure.ErrorCode, c.Code);
        }
        // After each failure, both the list and the working directory still point at films.
        EXPECT_EQ(form.Folders->Directory(), folder.PathOf("films"));
        EXPECT_EQ(QDir::currentPath(), folder.PathOf("films"));
    }
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(DirectoryListBoxTest, DoubleClickOrEnterOpensAnEntry)
{
    form.Folders->SetDirectory(folder.PathOf("films"));

    DoubleClickEntry(*form.Folders, "beta");
    EXPECT_EQ(form.Folders->Directory(), folder.PathOf("films/beta"));
    // Entering a folder leaves no file selected. The file list then holds beta's one file.
    EXPECT_EQ(form.Files->FileName(), QString());
    EXPECT_EQ(form.Files->count(), 1);

    // Return on a row of the chain goes back up to that folder.
    form.Folders->setCurrentItem(Entry(*form.Folders, "films"));
    QTest::keyClick(form.Folders, Qt::Key_Return);
    EXPECT_EQ(form.Folders->Directory(), folder.PathOf("films"));
}

TEST_F(DirectoryListBoxTest, NamesThatAreNoUtf8AreListedWithReplacementsAndKeepTheirBytes)
{
    // Names are built from raw bytes that are not valid UTF-8, through the local encoding.
    const QByteArray films = QFile::encodeName(folder.PathOf("films"));
    MakeLocalFolder(films + "/Ordner\xe4");
    WriteLocalFile(films + "/Ordner\xe4/Am\xe9lie.txt", "");
    const QString replaced(QChar::ReplacementCharacter);
    form.Folders->SetLocalDirectory(films);
    // Rows after films in the chain: the invalid byte appears as U+FFFD.
    EXPECT_EQ(Shown(*form.Folders).mid(Shown(*form.Folders).indexOf("films") + 1),
              (QStringList{"Alpha", "beta", "Ordner" + replaced}));

    DoubleClickEntry(*form.Folders, "Ordner" + replaced);
    // The Local accessors keep the original bytes. FileName gives the QString path that carries
    // the replacement characters.
    EXPECT_EQ(form.Folders->LocalDirectory(), films + "/Ordner\xe4");
    EXPECT_EQ(form.Folders->item(form.Folders->currentRow())->text(), "Ordner" + replaced);
    EXPECT_EQ(form.Files->LocalDirectory(), films + "/Ordner\xe4");
    EXPECT_EQ(Shown(*form.Files), QStringList{"Am" + replaced + "lie.txt"});
    ClickEntry(*form.Files, "Am" + replaced + "lie.txt");
    EXPECT_EQ(form.Files->LocalFileName(), films + "/Ordner\xe4/Am\xe9lie.txt");
    EXPECT_EQ(form.Files->FileName(), folder.PathOf("films/Ordner" + replaced + "/Am" + replaced + "lie.txt"));
}

TEST_F(DirectoryListBoxTest, TheFilterSetsTheFileListsMaskWhenTheUserPicksAnEntry)
{
    form.Folders->SetDirectory(folder.PathOf("films"));
    folder.Write("films/notes.doc");
    // Update makes the file list read the folder again, so that notes.doc is seen.
    form.Files->Update();
    EXPECT_EQ(form.Filter->currentText(), "Text files (*.txt)");
    // At the start the filter's first entry is shown, but the mask stays "*".
    EXPECT_EQ(form.Files->Mask(), "*") << "the filter leaves the mask alone at start";

    QSignalSpy changes(form.Filter, &TFilterComboBox::OnChange);
    // Only an entry that the user picks sets the mask and emits OnChange once.
    QTest::keyClick(form.Filter, Qt::Key_Down);
    EXPECT_EQ(form.Filter->currentText(), "All files (*.*)");
    EXPECT_EQ(form.Files->Mask(), "*.*");
    EXPECT_EQ(changes.count(), 1);

    QTest::keyClick(form.Filter, Qt::Key_Up);
    EXPECT_EQ(form.Files->Mask(), "*.txt");
    // Back on the text filter, notes.doc is hidden and only one.txt is left.
    EXPECT_EQ(form.Files->count(), 1);
}

}  // namespace
}  // namespace cuesmith
