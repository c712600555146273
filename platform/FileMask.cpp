#include "platform/FileMask.h"

namespace cuesmith {

FileMask::FileMask(const QString& mask)
{
    const auto patterns = mask.split(';', Qt::SkipEmptyParts);
    for (const QString& part : patterns) {
        const QString pattern = part.trimmed();
        if (pattern == QLatin1String("*.*")) everything_ = true;
        wildcards_.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                             QRegularExpression::CaseInsensitiveOption));
    }
}

bool FileMask::Matches(const QString& fileName) const
{
    if (everything_) return true;
    for (const QRegularExpression& wildcard : wildcards_) {
        if (wildcard.match(fileName).hasMatch()) return true;
    }
    return false;
}

}  // namespace cuesmith
