#pragma once

#include <QString>

namespace cuesmith {

// The folder and the name joined with "/", which is not doubled when the folder already ends
// with one (a root such as "/" or "C:/").
QString JoinPath(const QString& folder, const QString& name);

}  // namespace cuesmith
