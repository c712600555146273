/*
 * Writes each filled block straight out to its descriptor, on the caller's thread.
 */
#include "conversion/BlockWriter.h"

#include "conversion/posix/PosixFile.h"

namespace cuesmith {

void BlockWriter::Filled(std::size_t size)
{
    WriteAll(descriptor_, block_.data(), size);
}

}  // namespace cuesmith
