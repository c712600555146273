#include "runtime/FormatSettings.h"

namespace cuesmith {

TFormatSettings FormatSettings;

}  // namespace cuesmith
