#include "platform/MessageBoxPresenter.h"

#include "platform/MessageBoxFlags.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace cuesmith {

namespace {

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A box is as wide as its text, and window managers cut a caption that is wider than its window
// ("File n…ound"). The box keeps room for its caption in the title-bar font and for the title
// bar's icon and buttons. Added last: QMessageBox remakes its layout when its icon changes.
void MakeRoomForCaption(QMessageBox& box, const QString& caption)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int captionWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption);
    grid->addItem(new QSpacerItem(captionWidth + ModalMessageBoxPresenter::TitleBarAllowance, 0), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

int ModalMessageBoxPresenter::Present(QWidget* parent, const QString& text, const QString& caption, unsigned flags)
{
    QMessageBox box(IconOf(flags), caption, text, QMessageBox::NoButton, parent);
    const bool yesNo = (flags & MB_TYPEMASK) == MB_YESNO;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    MakeRoomForCaption(box, caption);
    const int pressed = box.exec();
    if (!yesNo) return IDOK;
    return pressed == QMessageBox::Yes ? IDYES : IDNO;
}

}  // namespace cuesmith
