#include "cli/ProcessLocale.h"

#include "runtime/FormatSettings.h"

#include <clocale>

namespace cuesmith {

void AdoptProcessLocale()
{
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    // The number texts are byte strings: only a single ASCII character can serve, as in the window.
    const bool singleAscii = point != nullptr && point[0] != '\0' && point[1] == '\0' &&
                             static_cast<unsigned char>(point[0]) < 0x80;
    FormatSettings.DecimalSeparator = singleAscii ? point[0] : '.';
}

}  // namespace cuesmith
