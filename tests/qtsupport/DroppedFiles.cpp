/*
 * Simulates a drag and drop on the centre of a widget by sending it an enter event and then a drop
 * event directly. A second function builds the dragged data from local paths as file URLs.
 */
#include "tests/qtsupport/DroppedFiles.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QList>
#include <QUrl>

namespace cuesmith {

bool Drop(QWidget& onto, const QMimeData& data)
{
    const QPoint at = onto.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&onto, &enter);
    // A widget that refuses the enter event is not offered the drop, so the drop is not sent.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&onto, &drop);
    // The widget reports taking the drop by accepting the event.
    return drop.isAccepted();
}

std::unique_ptr<QMimeData> Files(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

}  // namespace cuesmith
