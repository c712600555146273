/*
 * Writes each text whole via WriteAll, keeping the first failure's errno, which blocks later
 * writes and picks Failure's message.
 */
#include "cli/TextOutput.h"

#include "cli/StandardDescriptors.h"
#include "conversion/posix/PosixFile.h"
#include "runtime/Exceptions.h"
#include "runtime/Translation.h"

namespace cuesmith {

bool TextOutput::Write(std::string_view text)
{
    if (failure_) return false;
    try {
        WriteAll(descriptor_, text.data(), text.size());
    } catch (const EInOutError& error) {
        failure_ = error.SystemError;
    }
    return Good();
}

std::string TextOutput::Failure() const
{
    // Without a recorded errno, 0 gives the plain write error.
    return BadDescriptorMessage(failure_.value_or(0)).value_or(_("write error"));
}

}  // namespace cuesmith
