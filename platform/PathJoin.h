#pragma once

#include <QByteArray>

namespace cuesmith {

// The folder and the name joined with "/", which is not doubled when the folder already ends
// with one (the root "/").
QByteArray JoinPath(const QByteArray& folder, const QByteArray& name);

// The last part of a path, after its last "/": "film.sub" of "/films/film.sub".
QByteArray FileNameOf(const QByteArray& path);

}  // namespace cuesmith
