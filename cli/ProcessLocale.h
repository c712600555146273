#pragma once

namespace cuesmith {

// Sets the numeric part of the process locale from the environment (LC_ALL, LC_NUMERIC, LANG), and
// the decimal separator of the number texts from it (DecimalSeparatorFor): "," under de_DE.UTF-8,
// "." under C. Only that part: the rest is never used.
void AdoptProcessLocale();

}  // namespace cuesmith
