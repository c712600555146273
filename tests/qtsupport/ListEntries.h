#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace cuesmith {

// The texts of a list's entries, top to bottom.
QStringList Shown(const QListWidget& list);

// Mouse clicks on the entry of a list with that text, as a user makes them (a double click is a
// press and release, then the double-click press and its release).
void ClickEntry(QListWidget& list, const QString& text);
void DoubleClickEntry(QListWidget& list, const QString& text);

}  // namespace cuesmith
