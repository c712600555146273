#include "FileMask.h"

#include <QRegularExpression>

namespace cuesmith {

namespace {

bool MatchesOne(const QString& fileName, const QString& pattern)
{
    if (pattern == QLatin1String("*.*")) return true;
    const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern),
                                      QRegularExpression::CaseInsensitiveOption);
    return wildcard.match(fileName).hasMatch();
}

}  // namespace

bool MatchesMask(const QString& fileName, const QString& mask)
{
    const auto patterns = mask.split(';', Qt::SkipEmptyParts);
    for (const QString& pattern : patterns) {
        if (MatchesOne(fileName, pattern.trimmed())) return true;
    }
    return false;
}

}  // namespace cuesmith
