#include "cli/ProcessLocale.h"

#include "runtime/FormatSettings.h"

#include <clocale>

namespace cuesmith {

void AdoptProcessLocale()
{
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    FormatSettings.DecimalSeparator = DecimalSeparatorFor(point != nullptr ? point : "");
}

}  // namespace cuesmith
