#include "platform/FileMask.h"

#include <QChar>

namespace cuesmith {

namespace {

// The code point of text at i, folded to its case-free form, and i moved past it.
char32_t NextFolded(QStringView text, qsizetype& i)
{
    char32_t point = text[i++].unicode();
    // Most names are ASCII, which folds without Unicode's tables.
    if (point < 0x80) return point >= U'A' && point <= U'Z' ? point + (U'a' - U'A') : point;
    if (QChar::isHighSurrogate(point) && i < text.size() && text[i].isLowSurrogate()) {
        point = QChar::surrogateToUcs4(static_cast<char16_t>(point), text[i++].unicode());
    }
    return QChar::toCaseFolded(point);
}

QList<char32_t> FoldedCodePoints(QStringView text)
{
    QList<char32_t> folded;
    for (qsizetype i = 0; i < text.size();) folded.append(NextFolded(text, i));
    return folded;
}

// Whether the name matches the pattern as a whole. Each "*" is first taken as short as it can be
// and grown only when the rest fails, back to the last "*" alone, so that a name costs a number of
// steps bounded by its length times the pattern's. The name is folded as it is read, into no copy.
bool WildcardMatches(const QList<char32_t>& pattern, QStringView name)
{
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype star = -1;
    qsizetype afterStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == U'*') {
            star = p++;
            afterStar = n;
            continue;
        }
        qsizetype next = n;
        const char32_t point = NextFolded(name, next);
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == point)) {
            ++p;
            n = next;
        } else if (star >= 0) {
            // The last star takes one character more.
            p = star + 1;
            NextFolded(name, afterStar);
            n = afterStar;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*') ++p;
    return p == pattern.size();
}

}  // namespace

FileMask::FileMask(const QString& mask) : text_(mask)
{
    const auto patterns = mask.split(';', Qt::SkipEmptyParts);
    for (const QString& part : patterns) {
        const QString pattern = part.trimmed();
        if (pattern == QLatin1String("*.*")) everything_ = true;
        patterns_.append(FoldedCodePoints(pattern));
    }
}

bool FileMask::Matches(const QString& fileName) const
{
    if (everything_) return true;
    for (const QList<char32_t>& pattern : patterns_) {
        if (WildcardMatches(pattern, fileName)) return true;
    }
    return false;
}

}  // namespace cuesmith
