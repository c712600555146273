/*
 * Reduces the system locale's decimal point to one separator character.
 */
#include "ui/LocaleDecimalSeparator.h"

#include "runtime/FormatSettings.h"

#include <QLocale>

namespace cuesmith {

char LocaleDecimalSeparator()
{
    return DecimalSeparatorFor(QLocale::system().decimalPoint().toStdString());
}

}  // namespace cuesmith
