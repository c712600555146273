#include "FormatSettings.h"

namespace cuesmith {

TFormatSettings FormatSettings;

}  // namespace cuesmith
