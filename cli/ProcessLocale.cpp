#include "cli/ProcessLocale.h"

#include "cli/ProgramFolder.h"
#include "runtime/FormatSettings.h"
#include "runtime/Translation.h"

#include <clocale>

namespace cuesmith {

void AdoptProcessLocale()
{
    // The language of the messages, and the character set that gettext writes them in.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    UseCatalogues(CatalogueFolder().string());
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    FormatSettings.DecimalSeparator = DecimalSeparatorFor(point != nullptr ? point : "");
}

}  // namespace cuesmith
