/*
 * Decides a run's exit status, letting a failed standard output override success.
 */
#include "cli/ExitStatus.h"

#include "cli/FileReport.h"
#include "runtime/Translation.h"

namespace cuesmith {

int ExitStatusOf(bool succeeded, const TextOutput& out, TextOutput& err)
{
    // A failed standard output is reported on err and fails the run.
    if (!out.Good()) {
        Report(err, _("standard output"), out.Failure());
        return ExitSomeFailed;
    }
    return succeeded ? ExitConverted : ExitSomeFailed;
}

}  // namespace cuesmith
