#include "ui/ProgramIcon.h"

#include "generated/CuesmithVersion.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// A resource of a static library is linked only when named; Qt's macro must be used outside a
// namespace.
static void LinkProgramIconResource()
{
    Q_INIT_RESOURCE(ProgramIcon);
}

namespace cuesmith {

QIcon ProgramIcon()
{
    return QIcon::fromTheme(QStringLiteral(CUESMITH_APP_ID), BuiltInProgramIcon());
}

// Drawn here rather than left to Qt's SVG icon plug-in, which a machine may lack: the icon would
// then be silently empty.
QIcon BuiltInProgramIcon()
{
    LinkProgramIconResource();
    QSvgRenderer drawing(QStringLiteral(":/cuesmith.svg"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        drawing.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace cuesmith
