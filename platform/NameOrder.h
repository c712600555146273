#pragma once

#include <QString>

namespace cuesmith {

// The order in which the lists show names: letters compared in either case, ties broken by case
// so that the order is total.
inline bool NameBefore(const QString& left, const QString& right)
{
    const int order = QString::compare(left, right, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : left < right;
}

}  // namespace cuesmith
