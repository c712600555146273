#pragma once

namespace cuesmith {

// The decimal separator of the user's locale, or "." when the locale's is not a single ASCII
// character (the number texts are byte strings).
char LocaleDecimalSeparator();

}  // namespace cuesmith
