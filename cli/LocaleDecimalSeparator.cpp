/*
 * Copies the environment locale's decimal separator into FormatSettings, using '.' when the locale
 * gives no single-byte separator.
 */
#include "LocaleDecimalSeparator.h"

#include "FormatSettings.h"

#include <clocale>

namespace cuesmith {

void AdoptLocaleDecimalSeparator()
{
    std::setlocale(LC_ALL, "");
    const char* point = std::localeconv()->decimal_point;
    const bool singleByte = point != nullptr && point[0] != '\0' && point[1] == '\0';
    FormatSettings.DecimalSeparator = singleByte ? point[0] : '.';
}

}  // namespace cuesmith
