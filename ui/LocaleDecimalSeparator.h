#pragma once

namespace cuesmith {

// The decimal separator of the user's locale, as DecimalSeparatorFor judges it.
char LocaleDecimalSeparator();

}  // namespace cuesmith
