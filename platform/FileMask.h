#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace cuesmith {

// A mask as users of Windows masks expect it: "*" and "?" wildcards, letters in either case
// ("*.txt" matches FILM.TXT), several masks separated by ";", and "*.*" matching every name, with
// or without an extension. Made once per mask, so that a list matches many names against it.
class FileMask {
public:
    explicit FileMask(const QString& mask);

    bool Matches(const QString& fileName) const;

private:
    bool everything_ = false;
    QList<QRegularExpression> wildcards_;
};

}  // namespace cuesmith
