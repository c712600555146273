#include "cli/sync/ProgressLine.h"

#include "cli/ProgramTexts.h"
#include "runtime/Translation.h"

#include <memory>
#include <unistd.h>

namespace cuesmith {

std::function<void(double)> ProgressOn(TextOutput& err, const std::string& name)
{
    if (::isatty(STDERR_FILENO) != 1) return {};
    auto shown = std::make_shared<int>(-1);
    return [&err, name, shown](double done) {
        const int percent = static_cast<int>(done * 100);
        if (percent == *shown) return;
        *shown = percent;
        // Carriage return and "erase to the end of the line": the next text starts on a clean line.
        if (percent >= 100) err.Write("\r\x1B[K");
        else err.Write("\r" + std::string(ProgramName) + ": " + name + ": " + Format(_("%s%% read"), {std::to_string(percent)}) + "\x1B[K");
    };
}

}  // namespace cuesmith
