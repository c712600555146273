#include "tests/ui/MainWindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace cuesmith {
namespace {

using FocusLook = MainWindowFixture;

// The first input file has the focus at start but is not selected, and must not look selected:
// inside its row the list's background shows, and only an outline marks the focus.
TEST_F(FocusLook, TheFocusedFileIsOutlinedNotFilled)
{
    home.Write("Documents/film.txt");
    home.Write("Documents/other.txt");
    TFormCuesmith& form = OpenWindow();
    QApplication::setActiveWindow(&form);
    // As when the focus came by keyboard, which styles answer with their strongest focus look.
    form.setAttribute(Qt::WA_KeyboardFocusChange);
    form.FileListBoxInput->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form.FileListBoxInput->hasFocus());
    ASSERT_EQ(form.FileListBoxInput->currentRow(), 0);
    ASSERT_EQ(form.FileListBoxInput->ItemIndex(), -1) << "nothing is selected";

    const QImage shown = form.FileListBoxInput->viewport()->grab().toImage();
    const QRect row = form.FileListBoxInput->visualItemRect(form.FileListBoxInput->item(0));
    const QColor background = form.FileListBoxInput->palette().color(QPalette::Base);
    for (const QPoint inside : {QPoint(row.right() - 4, row.center().y()), QPoint(row.right() - 20, row.top() + 2)}) {
        EXPECT_EQ(shown.pixelColor(inside).name().toStdString(), background.name().toStdString())
            << "at " << inside.x() << "," << inside.y();
    }
    bool outlined = false;
    for (int x = row.center().x(); x < row.right(); ++x) outlined |= shown.pixelColor(x, row.top()) != background;
    EXPECT_TRUE(outlined) << "the focus is shown";
}

}  // namespace
}  // namespace cuesmith
