/*
 * Holds the process-wide number settings and derives a byte-string decimal separator from a
 * locale's decimal point.
 */
#include "runtime/FormatSettings.h"

namespace cuesmith {

TFormatSettings FormatSettings;

char DecimalSeparatorFor(std::string_view localeDecimalPoint)
{
    // A multibyte UTF-8 point fails the size check and falls back to '.'.
    const bool singleAscii = localeDecimalPoint.size() == 1 && static_cast<unsigned char>(localeDecimalPoint[0]) < 0x80;
    return singleAscii ? localeDecimalPoint[0] : '.';
}

}  // namespace cuesmith
