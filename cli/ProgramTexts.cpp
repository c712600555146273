#include "ProgramTexts.h"

#include "CuesmithVersion.h"

namespace cuesmith {

std::string UsageText()
{
    return R"(Usage:
cuesmith-shift SHIFT INPUT OUTPUT          convert one file
cuesmith-shift SHIFT -d FOLDER INPUT...    convert many files into FOLDER, each under its own name
cuesmith-shift --rates IN OUT ...          take the shift from two frame rates instead of SHIFT
cuesmith-shift --rate-percent IN OUT       print the shift text for two frame rates (e.g. -4.096%)
  -f, --force     replace existing outputs (without it an existing output is refused, file by file)
      --verbose   one line per file: how many tags were rewritten and how many were left as they were
  -h, --help      show this usage
      --version   show the version
  --              every later argument is SHIFT or a file, even one that begins with "-"
  "-" as INPUT reads standard input, "-" as OUTPUT writes standard output

Every frame number in braces, as in {1000}{1050}Hello, is moved by SHIFT frames (25, -12) or
scaled by SHIFT per cent (-4.096%); every other byte is copied as it is. Decimal numbers use the
decimal separator of your locale.

Exit status: 0 when every file was converted, 1 when any failed (the others are still converted),
2 for a usage error (then nothing is written).
)";
}

std::string VersionText()
{
    return std::string(ProgramName) + " (Cuesmith) " CUESMITH_VERSION "\n";
}

}  // namespace cuesmith
