#pragma once

#include <QByteArray>

#include <optional>

class QMimeData;

namespace cuesmith {

// The one path of the local file system that dragged data holds, as the file system's bytes (so a
// Latin-1 name survives); nothing when it holds none, several, or anything but a local path.
std::optional<QByteArray> DroppedPath(const QMimeData& data);

}  // namespace cuesmith
