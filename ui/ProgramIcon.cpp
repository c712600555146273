#include "ui/ProgramIcon.h"

#include "generated/CuesmithVersion.h"

#include <QIconEngine>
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

namespace {

// The sizes title bars, task bars and window switchers ask for.
constexpr int DrawnSizes[] = {16, 24, 32, 48, 64, 128};

// Draws the SVG at the size asked for when it is asked for: drawing every size up front cost the
// window's start several milliseconds.
class DrawingEngine final : public QIconEngine {
public:
    explicit DrawingEngine(const QString& file) : file_(file) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer(file_).render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : DrawnSizes) sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new DrawingEngine(file_); }

private:
    const QString file_;
};

}  // namespace

QIcon ProgramIcon()
{
    return QIcon::fromTheme(QStringLiteral(CUESMITH_APP_ID), BuiltInProgramIcon());
}

// Drawn here rather than left to Qt's SVG icon plug-in, which a machine may lack: the icon would
// then be silently empty.
QIcon BuiltInProgramIcon()
{
    LinkProgramIconResource();
    return QIcon(new DrawingEngine(QStringLiteral(":/cuesmith.svg")));
}

}  // namespace cuesmith
