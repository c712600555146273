#pragma once

#include <QString>
#include <QStringList>

namespace cuesmith {

// The user's UI languages (QLocale::uiLanguages()), most wanted first; none when the messages'
// locale is C or POSIX, where gettext does not read LANGUAGE either.
QStringList UserUiLanguages();

// Shows the window's texts and Qt's own (the buttons Yes, No and OK, the file dialog) in the first
// of languages that the window has a translation for, from the install's translations folder as
// seen from programFolder (InstallLayout.h; the build's share/cuesmith/translations in the build)
// and Qt's translations; and the libraries' messages through gettext, from the install's catalogues
// likewise, in UTF-8. Loads nothing when English comes first or none has one.
void InstallTranslations(const QStringList& languages, const QString& programFolder);

}  // namespace cuesmith
