#include "ui/LocaleDecimalSeparator.h"

#include <QLocale>

namespace cuesmith {

char LocaleDecimalSeparator()
{
    const QString separator = QLocale::system().decimalPoint();
    if (separator.size() != 1 || separator[0].unicode() >= 0x80) return '.';
    return static_cast<char>(separator[0].unicode());
}

}  // namespace cuesmith
