/*
 * Checks that while a SharedFolderReads object lives, ReadFiles and ReadSubfolders answer from the
 * first reading of a folder, whatever mask or kind is asked. Without one, each call reads the
 * folder again. The fixture fills a temporary folder with one file of each kind and one subfolder,
 * and AddEntries adds one more of each after a first reading. The last test nests two objects and
 * shows that when the inner one ends, the outer one still keeps the readings.
 */
#include "platform/FolderEntries.h"

#include "tests/qtsupport/QtPrinting.h"
#include "tests/qtsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace cuesmith {
namespace {

// Keeps only the shown text of each entry, in the order given.
QStringList ShownOf(const QList<LocalName>& names)
{
    QStringList shown;
    for (const LocalName& name : names) shown.append(name.Shown);
    return shown;
}

class SharedFolderReadsTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("a.txt");
        folder.Write("b.sub");
        folder.MakeFolder("first");
    }

    // Both helpers pass the folder path as the file system's bytes, encoded by Qt.
    QStringList Files(const char* mask) const { return ShownOf(ReadFiles(bytes, FileMask(mask))); }
    QStringList Subfolders() const { return ShownOf(ReadSubfolders(bytes)); }

    // Entries made after the first reading, of each kind that the answers below list.
    void AddEntries() const
    {
        folder.Write("c.txt");
        folder.Write("d.sub");
        folder.MakeFolder("second");
    }

    TestFolder folder;
    // Members are built in declaration order, so folder exists when its path is encoded here.
    QByteArray bytes = QFile::encodeName(folder.Path());
};

TEST_F(SharedFolderReadsTest, WhileOneExistsEveryAnswerComesFromTheFoldersFirstReading)
{
    const SharedFolderReads reads;
    EXPECT_EQ(Files("*.txt"), QStringList({"a.txt"}));
    AddEntries();
    // The same question, another mask and the other kind: none sees what came after the reading.
    EXPECT_EQ(Files("*.txt"), QStringList({"a.txt"}));
    // "*.sub" was never asked before AddEntries, yet "d.sub" is missing, so the whole folder
    // reading is kept, not each mask's answer.
    EXPECT_EQ(Files("*.sub"), QStringList({"b.sub"}));
    EXPECT_EQ(Subfolders(), QStringList({"first"}));
}

TEST_F(SharedFolderReadsTest, WithoutOneOrOnceItHasGoneEachAnswerReadsTheFolderAgain)
{
    std::optional<SharedFolderReads> reads(std::in_place);
    EXPECT_EQ(Files("*.txt"), QStringList({"a.txt"}));
    reads.reset();
    AddEntries();
    // Without the object, the first call after AddEntries sees "c.txt", and a later call also sees
    // "e.txt".
    EXPECT_EQ(Files("*.txt"), QStringList({"a.txt", "c.txt"}));
    folder.Write("e.txt");
    EXPECT_EQ(Files("*.txt"), QStringList({"a.txt", "c.txt", "e.txt"}));
    EXPECT_EQ(Subfolders(), QStringList({"first", "second"}));
}

TEST_F(SharedFolderReadsTest, OneMadeWhileAnotherExistsLeavesTheFirstKeepingTheReadings)
{
    const SharedFolderReads outer;
    {
        const SharedFolderReads inner;
        EXPECT_EQ(Subfolders(), QStringList({"first"}));
    }
    AddEntries();
    // After the inner object has ended, the outer one still answers from its readings, so entries
    // added later stay unseen.
    EXPECT_EQ(Subfolders(), QStringList({"first"}));
    // "*.*" lists files only, so the folder "first" is left out.
    EXPECT_EQ(Files("*.*"), QStringList({"a.txt", "b.sub"}));
}

}  // namespace
}  // namespace cuesmith
