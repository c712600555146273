#pragma once

namespace cuesmith {

// The one locale-dependent input of the number texts. The program sets it once at start from the
// user's locale; the conversion core never reads the process locale itself.
struct TFormatSettings {
    char DecimalSeparator = '.';
};

extern TFormatSettings FormatSettings;

}  // namespace cuesmith
