#include "cli/ExitStatus.h"

#include "cli/FileReport.h"

namespace cuesmith {

int ExitStatusOf(bool succeeded, const TextOutput& out, TextOutput& err)
{
    if (!out.Good()) {
        Report(err, "standard output", out.Failure());
        return ExitSomeFailed;
    }
    return succeeded ? ExitConverted : ExitSomeFailed;
}

}  // namespace cuesmith
