#include "TextOutput.h"

#include "Exceptions.h"
#include "PosixFile.h"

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
