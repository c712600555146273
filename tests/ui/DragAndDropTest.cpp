/*
 * Tests drops onto the main window through the Drop helper, which reports whether the drop was
 * accepted, with Files building data that lists file paths. A single existing file is picked as
 * the command line picks it: the folder lists, the filter and the selection move to it. A single
 * folder only opens in the lists. Other data, several files or a missing file is refused and
 * changes nothing.
 */
#include "tests/ui/MainWindowFixture.h"

#include "tests/qtsupport/DroppedFiles.h"
#include "tests/qtsupport/LocalFiles.h"

#include <QFile>
#include <QMimeData>

namespace cuesmith {
namespace {

class DragAndDrop : public MainWindowFixture {
protected:
    void SetUp() override { OpenWindowOnFilms(); }
};

TEST_F(DragAndDrop, ADroppedFileIsPickedAsTheUsersClickWouldPickIt)
{
    TFormCuesmith& form = *window;
    // Dropping onto Edit1 must act as dropping onto the form, while the field's own text stays
    // "Output.txt".
    for (QWidget* onto : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.Edit1)}) {
        SCOPED_TRACE(onto->objectName().toStdString());
        form.DirectoryListBoxInput->SetDirectory(home.PathOf("Documents"));
        // ASSERT stops the pass if the drop is refused, since the checks below would then only
        // repeat that failure.
        ASSERT_TRUE(Drop(*onto, *Files({home.PathOf("Documents/films/film.sub")})));

        const QString films = home.PathOf("Documents/films");
        EXPECT_EQ(form.DirectoryListBoxInput->Directory(), films);
        EXPECT_EQ(form.DirectoryListBoxOutput->Directory(), films) << "the output side follows";
        EXPECT_EQ(form.FilterComboBox1->currentText(), "Subtitle files (*.sub)") << "a type that lists it";
        EXPECT_EQ(form.FileListBoxOutput->Mask(), "*.sub");
        EXPECT_EQ(form.FileListBoxInput->FileName(), home.PathOf("Documents/films/film.sub"));
        EXPECT_EQ(form.Edit1->text(), "Output.txt") << "the output name field takes no drop";
    }
}

TEST_F(DragAndDrop, ADroppedFolderOpensInTheInputFolderList)
{
    TFormCuesmith& form = *window;
    ASSERT_TRUE(Drop(form, *Files({home.PathOf("Documents/films/season1")})));
    EXPECT_EQ(form.DirectoryListBoxInput->Directory(), home.PathOf("Documents/films/season1"));
    EXPECT_EQ(form.DirectoryListBoxOutput->Directory(), home.PathOf("Documents/films/season1"));
    EXPECT_EQ(form.FilterComboBox1->currentText(), "Text files (*.txt)");
    EXPECT_EQ(form.FileListBoxInput->ItemIndex(), -1);
}

TEST_F(DragAndDrop, AFileWhoseNameIsNoUtf8IsPickedByItsBytes)
{
    // The URI is built by hand, percent-encoding the raw path bytes while keeping "/" as is, so
    // the 0xE9 byte reaches the drop unchanged.
    const QByteArray path = QFile::encodeName(home.PathOf("Documents/films/")) + "Am\xe9lie.txt";
    WriteLocalFile(path, "");
    QMimeData data;
    data.setData("text/uri-list", "file://" + path.toPercentEncoding("/") + "\r\n");
    ASSERT_TRUE(Drop(*window, data));
    EXPECT_EQ(window->FileListBoxInput->LocalFileName(), path);
}

TEST_F(DragAndDrop, AnythingElseIsIgnored)
{
    TFormCuesmith& form = *window;
    QMimeData web;
    web.setUrls({QUrl("https://example.org/film.sub")});
    QMimeData text;
    text.setText(home.PathOf("Documents/films/film.sub"));
    const auto two = Files({home.PathOf("Documents/films/one.txt"), home.PathOf("Documents/films/film.sub")});
    const auto missing = Files({home.PathOf("Documents/films/gone.sub")});
    const struct {
        const char* Name;
        const QMimeData* Data;
    } cases[] = {
        {"a web address", &web},
        {"plain text", &text},
        {"two files", two.get()},
        {"a file that does not exist", missing.get()},
    };
    // Each case is dropped on the form and on EditAdd, and must leave the folder, EditAdd's "0"
    // and the filter untouched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(Drop(form, *c.Data));
        EXPECT_FALSE(Drop(*form.EditAdd, *c.Data));
        EXPECT_EQ(form.DirectoryListBoxInput->Directory(), home.PathOf("Documents"));
        EXPECT_EQ(form.EditAdd->text(), "0");
        EXPECT_EQ(form.FilterComboBox1->currentText(), "Text files (*.txt)");
    }
}

}  // namespace
}  // namespace cuesmith
