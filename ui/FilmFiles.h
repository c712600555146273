#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cuesmith {

// The file types of the film dialog, described in the window's language: films and sound by their
// usual extensions (whatever FFmpeg reads is taken, these are the ones offered), subtitle files in
// sync with the film, and all files.
QString FilmDialogFilter();

// Whether a file name (the file system's bytes) has the extension of a film or of sound, in either
// case: a dropped file that the window syncs to.
bool IsFilmName(const QByteArray& name);

// The name of the film in folder that has the base name of the subtitle file inputName ("Movie.mkv"
// for "Movie.sub"), the first in the order of the dialog's extensions; nothing when there is none.
std::optional<QByteArray> SameNameFilm(const QByteArray& folder, const QByteArray& inputName);

}  // namespace cuesmith
