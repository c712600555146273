#pragma once

#include <QList>
#include <QString>

namespace cuesmith {

// A mask as users of Windows masks expect it: "*" (any run of characters) and "?" (any one
// character) wildcards, every other character itself, letters in either case ("*.txt" matches
// FILM.TXT), several masks separated by ";", and "*.*" matching every name, with or without an
// extension. Made once per mask, so that a list matches many names against it.
class FileMask {
public:
    explicit FileMask(const QString& mask);

    bool Matches(const QString& fileName) const;

    // The mask as given.
    const QString& Text() const { return text_; }

private:
    QString text_;
    bool everything_ = false;
    struct Pattern {
        // Case-folded.
        QList<char32_t> CodePoints;
        // A leading "*" and no other wildcard ("*.txt"): matched by the name's end alone, in a
        // fourth of the steps.
        bool ByTail;
    };
    QList<Pattern> patterns_;
};

}  // namespace cuesmith
