/*
 * Carries out a parsed command line. Help, version and the rate percentage are printed to out, and
 * their exit status depends on whether out could be written. Any other request builds the shift
 * plan once, checks what it can before touching files, and hands the same plan to a
 * ConversionBatch for every input.
 */
#include "cli/ShiftCommand.h"

#include "cli/ConversionBatch.h"
#include "cli/ProgramTexts.h"
#include "cli/ShiftPlan.h"
#include "cli/TextOutput.h"
#include "runtime/Exceptions.h"

#include <optional>
#include <string>

namespace cuesmith {

namespace {

int Print(TextOutput& out, TextOutput& err, const std::string& text)
{
    out.Write(text);
    return ExitStatusOf(true, out, err);
}

int Convert(const CommandLine& line, TextOutput& out, TextOutput& err)
{
    const ShiftPlan shift = PlanOf(line);
    // What does not wait for a file's header rate is judged before any file is touched.
    if (shift.Plan.Rate || !shift.Plan.NeedsRate()) {
        try {
            shift.Plan.Resolve(nullptr);
        } catch (const Exception& failure) {
            throw UsageError(failure.what());
        }
    }
    ConversionBatch batch(line, out, err);
    // The file name is ignored: each input gets a copy of the same plan.
    return batch.ConvertAll([&shift](const std::string&) { return std::optional(shift); });
}

}  // namespace

int RunCommand(const CommandLine& line, TextOutput& out, TextOutput& err)
{
    using Task = CommandLine::Task;
    if (line.Request == Task::ShowHelp) return Print(out, err, UsageText());
    if (line.Request == Task::ShowVersion) return Print(out, err, VersionText());
    if (line.Request == Task::PrintRatePercent) return Print(out, err, RatePercentOutput(*line.Rates) + "\n");
    return Convert(line, out, err);
}

}  // namespace cuesmith
