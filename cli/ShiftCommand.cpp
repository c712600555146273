#include "cli/ShiftCommand.h"

#include "cli/ConversionBatch.h"
#include "cli/ProgramTexts.h"
#include "cli/ShiftPlan.h"
#include "cli/StandardDescriptors.h"
#include "cli/TextOutput.h"
#include "conversion/FrameConverter.h"
#include "conversion/output/OutputBatch.h"
#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/RetimePlan.h"
#include "runtime/Exceptions.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace cuesmith {

namespace {

namespace fs = std::filesystem;

int Print(TextOutput& out, TextOutput& err, const std::string& text)
{
    out.Write(text);
    return ExitStatusOf(true, out, err);
}

bool IsFolder(const std::string& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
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
    if (!line.Folder) {
        batch.Convert(line.Inputs.front(), line.Output, shift);
    } else if (!IsFolder(*line.Folder)) {
        Report(err, *line.Folder, "not a folder");
        return ExitSomeFailed;
    } else {
        for (const std::string& input : line.Inputs) batch.ConvertInto(*line.Folder, input, shift);
    }
    return ExitStatusOf(batch.Finish(), out, err);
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
