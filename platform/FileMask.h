#pragma once

#include <QString>

namespace cuesmith {

// Whether a file name matches a mask as users of Windows masks expect: "*" and "?" wildcards,
// letters in either case ("*.txt" matches FILM.TXT), several masks separated by ";", and "*.*"
// matching every name, with or without an extension.
bool MatchesMask(const QString& fileName, const QString& mask);

}  // namespace cuesmith
