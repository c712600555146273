#pragma once

#include <string_view>

namespace cuesmith {

// The one locale-dependent input of the number texts. The program sets it once at start from the
// user's locale; the conversion core never reads the process locale itself.
struct TFormatSettings {
    char DecimalSeparator = '.';
};

extern TFormatSettings FormatSettings;

// The separator that a locale's decimal point gives the number texts, which are byte strings: the
// point itself when it is one ASCII character, "." otherwise.   "," -> ','     "" "٫" -> '.'
char DecimalSeparatorFor(std::string_view localeDecimalPoint);

}  // namespace cuesmith
