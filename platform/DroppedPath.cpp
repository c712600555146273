#include "platform/DroppedPath.h"

#include <QMimeData>
#include <QUrl>

namespace cuesmith {

std::optional<QByteArray> DroppedPath(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    // The encoded path keeps the bytes that are no UTF-8, which a decoded one would replace.
    const QByteArray path = QByteArray::fromPercentEncoding(urls.front().path(QUrl::FullyEncoded).toLatin1());
    if (path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace cuesmith
