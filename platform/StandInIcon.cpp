/*
 * Builds a blank, transparent icon the size of the style's small icons.
 */
#include "platform/StandInIcon.h"

#include <QPixmap>
#include <QStyle>
#include <QWidget>

namespace cuesmith {

QIcon StandInIcon(const QWidget& control)
{
    // The control is passed so that the style can answer for that widget.
    const int side = control.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &control);
    QPixmap blank(side, side);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

}  // namespace cuesmith
