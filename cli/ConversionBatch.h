#pragma once

#include "cli/CommandLine.h"
#include "cli/ShiftPlan.h"
#include "cli/TextOutput.h"
#include "conversion/FrameConverter.h"
#include "conversion/output/OutputBatch.h"

#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace cuesmith {

// "standard input" for "-", the file's own name otherwise.
std::string InputName(const std::string& argument);

// Converts the inputs of a command line in turn and puts the outputs in place in groups
// (OutputBatch), so that a batch waits for the device once per group rather than twice per file.
// Each input is re-timed on its own: a refused or failed file is reported and does not stop the
// others. An existing output is refused unless -f, also one that appears during the conversion; a
// write-protected one is refused even with -f; a batch never replaces an output that it wrote
// itself (two inputs of the same name). A dry run's report goes to out; warnings, failures and
// --verbose lines to err.
class ConversionBatch {
public:
    ConversionBatch(const CommandLine& line, TextOutput& out, TextOutput& err) : line_(line), out_(out), err_(err) {}

    // Converts input to output ("-" for the standard streams) as shift says; the output is put in
    // place by a later commit.
    void Convert(const std::string& input, const std::string& output, const ShiftPlan& shift);

    // Converts input into the folder under its own file name.
    void ConvertInto(const std::string& folder, const std::string& input, const ShiftPlan& shift);

    // Converts every input of the command line, to its OUTPUT or into its -d FOLDER (which must be
    // a folder), each as the plan that planOf gives it says; an input that planOf gives none (and
    // has reported) is left. Puts the outputs in place and returns the exit status.
    int ConvertAll(const std::function<std::optional<ShiftPlan>(const std::string& input)>& planOf);

    // Reports a file that is not converted.
    void Fail(const std::string& name, const std::string& message);

    // Puts every converted output in place; whether every file was converted.
    bool Finish();

private:
    void Fail(const std::exception_ptr& failure, const std::string& input, const std::string& output);
    void Warn(const std::string& name, const ConversionResult& result, const ShiftPlan& shift);
    void ReportCommitted(const std::string& name, const std::string& output, const TagCounts& counts,
                         const OutputBatch::Outcome& outcome);
    void ReportConverted(const std::string& name, const TagCounts& counts);

    const CommandLine& line_;
    TextOutput& out_;
    TextOutput& err_;
    std::set<std::string> written_;
    FrameConverter converter_;
    OutputBatch outputs_;
    bool allConverted_ = true;
};

}  // namespace cuesmith
