#pragma once

#include <QMimeData>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace cuesmith {

// Drags the data over a control and drops it there, as a file manager would; whether the drop was
// taken.
bool Drop(QWidget& onto, const QMimeData& data);

// Dragged data that holds the local paths as URLs.
std::unique_ptr<QMimeData> Files(const QStringList& paths);

}  // namespace cuesmith
