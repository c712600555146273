/*
 * Exercises the file list control against a temporary folder that SetUp fills with five files, one
 * of them beginning with a dot, and with a folder whose name looks like a text file. Each test
 * starts from the list pointed at that folder. The cases check which names each mask lets through
 * and in what order, and how FileName joins the folder with the selected entry. They also check
 * that Update rereads the folder and drops the selection, and that OnClick fires for mouse and
 * keyboard selection but not for refreshes.
 */
#include "platform/TFileListBox.h"

#include "tests/qtsupport/ListEntries.h"
#include "tests/qtsupport/QtPrinting.h"
#include "tests/qtsupport/TestFolder.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

class FileListBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        // ".hidden.txt" and the folder "folder.txt" both match "*.txt" by name, so the
        // expectations below show that hidden entries and folders are left out whatever the mask.
        for (const char* name : {"b.txt", "A.TXT", "c.sub", "README", ".hidden.txt"}) folder.Write(name);
        folder.MakeFolder("folder.txt");
        list.SetDirectory(folder.Path());
        // The size gives entries visible rectangles for the click test to aim at.
        list.resize(200, 200);
    }

    TestFolder folder;
    TFileListBox list;
};

TEST_F(FileListBoxTest, ListsOrdinaryVisibleFilesMatchingTheMaskSortedByName)
{
    const struct {
        const char* Mask;
        QStringList Names;
    } cases[] = {
        {"*", {"A.TXT", "b.txt", "c.sub", "README"}},
        {"*.*", {"A.TXT", "b.txt", "c.sub", "README"}},
        {"*.txt", {"A.TXT", "b.txt"}},
        {"*.SUB", {"c.sub"}},
        {"*.srt", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mask);
        list.SetMask(c.Mask);
        // Names are ordered without regard to case, so "A.TXT" comes before "b.txt" and "README"
        // after "c.sub". Masks also ignore case, so "*.SUB" finds "c.sub", and "*.*" takes
        // "README" although it has no dot.
        EXPECT_EQ(Shown(list), c.Names);
    }
}

TEST_F(FileListBoxTest, FileNameJoinsTheFolderAndTheSelectedName)
{
    // Nothing is selected right after SetDirectory, so the name is empty.
    EXPECT_EQ(list.FileName(), QString());
    // Entry 1 is "b.txt" in the sorted list.
    list.item(1)->setSelected(true);
    EXPECT_EQ(list.FileName(), folder.PathOf("b.txt"));

    list.SetDirectory("/");
    list.SetMask("*");
    ASSERT_GT(list.count(), 0);
    list.item(0)->setSelected(true);
    // At the root the expected path has one slash before the name, not two.
    EXPECT_EQ(list.FileName(), "/" + list.item(0)->text());
}

TEST_F(FileListBoxTest, UpdateRereadsTheFolderAndClearsTheSelection)
{
    list.item(0)->setSelected(true);
    folder.Write("a2.txt");
    list.Update();
    // "a2.txt" sorts between "A.TXT" and "b.txt" because the order ignores case.
    EXPECT_EQ(Shown(list), (QStringList{"A.TXT", "a2.txt", "b.txt", "c.sub", "README"}));
    // -1 means that no entry is selected.
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST_F(FileListBoxTest, ClickFiresForTheUsersSelectionOnly)
{
    QSignalSpy clicks(&list, &TFileListBox::OnClick);
    list.SetMask("*.txt");
    list.Update();
    // Changing the mask and rereading replace the entries without counting as a click.
    EXPECT_EQ(clicks.count(), 0);

    // With mask "*.txt", entry 1 is "b.txt".
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.ItemIndex(), 1);

    // Moving the selection by keyboard counts as a click too, and it ends on entry 0.
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(list.ItemIndex(), 0);
}

}  // namespace
}  // namespace cuesmith
