#include "cli/TextOutput.h"

#include "conversion/output/PosixFile.h"
#include "runtime/Exceptions.h"

namespace cuesmith {

bool TextOutput::Write(std::string_view text)
{
    if (!good_) return false;
    try {
        WriteAll(descriptor_, text.data(), text.size());
    } catch (const EInOutError&) {
        good_ = false;
    }
    return good_;
}

}  // namespace cuesmith
