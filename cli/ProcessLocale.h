#pragma once

namespace cuesmith {

// Sets the process locale from the environment (LC_ALL, LC_NUMERIC, LANG) and the decimal separator
// of the number texts from it: "," under de_DE.UTF-8, "." under C or when the locale's decimal point
// is not a single ASCII character.
void AdoptProcessLocale();

}  // namespace cuesmith
