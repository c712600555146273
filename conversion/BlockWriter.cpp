#include "BlockWriter.h"

#include "PosixFile.h"

namespace cuesmith {

void BlockWriter::Take(std::size_t size)
{
    WriteAll(descriptor_, block_.data(), size);
}

}  // namespace cuesmith
