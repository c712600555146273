#pragma once

namespace cuesmith {

// Sets the numeric part of the process locale from the environment (LC_ALL, LC_NUMERIC, LANG), and
// the decimal separator of the number texts from it (DecimalSeparatorFor): "," under de_DE.UTF-8,
// "." under C; and the language of the messages (LANGUAGE, LC_MESSAGES, with LC_CTYPE's character
// set), from the program's own catalogues (CatalogueFolder). The other parts are never used.
void AdoptProcessLocale();

}  // namespace cuesmith
