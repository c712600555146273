#include "platform/FileMask.h"

#include <QChar>

namespace cuesmith {

namespace {

char32_t Folded(char32_t point)
{
    // Most names are ASCII, which folds without Unicode's tables.
    if (point < 0x80) return point >= U'A' && point <= U'Z' ? point + (U'a' - U'A') : point;
    return QChar::toCaseFolded(point);
}

// The code point of text at i, folded to its case-free form, and i moved past it.
char32_t NextFolded(QStringView text, qsizetype& i)
{
    char32_t point = text[i++].unicode();
    if (QChar::isHighSurrogate(point) && i < text.size() && text[i].isLowSurrogate()) {
        point = QChar::surrogateToUcs4(static_cast<char16_t>(point), text[i++].unicode());
    }
    return Folded(point);
}

// The code point of text before i, folded, and i moved before it.
char32_t PreviousFolded(QStringView text, qsizetype& i)
{
    char32_t point = text[--i].unicode();
    if (QChar::isLowSurrogate(point) && i > 0 && text[i - 1].isHighSurrogate()) {
        point = QChar::surrogateToUcs4(text[--i].unicode(), static_cast<char16_t>(point));
    }
    return Folded(point);
}

// Whether the pattern is one leading "*" and no other wildcard ("*.txt").
bool IsStarAndTail(const QList<char32_t>& pattern)
{
    return pattern.size() > 0 && pattern.front() == U'*' && pattern.lastIndexOf(U'*') == 0 && !pattern.contains(U'?');
}

// Whether the name ends in what follows the pattern's leading "*".
bool EndsWithTail(const QList<char32_t>& pattern, QStringView name)
{
    qsizetype n = name.size();
    for (qsizetype p = pattern.size() - 1; p > 0; --p) {
        if (n == 0 || PreviousFolded(name, n) != pattern[p]) return false;
    }
    return true;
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
        QList<char32_t> folded = FoldedCodePoints(pattern);
        const bool byTail = IsStarAndTail(folded);
        patterns_.append({std::move(folded), byTail});
    }
}

bool FileMask::Matches(const QString& fileName) const
{
    if (everything_) return true;
    for (const Pattern& pattern : patterns_) {
        if (pattern.ByTail ? EndsWithTail(pattern.CodePoints, fileName) : WildcardMatches(pattern.CodePoints, fileName)) {
            return true;
        }
    }
    return false;
}

}  // namespace cuesmith
