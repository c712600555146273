#pragma once

#include <string>

namespace cuesmith {

// FrameConverter::ShiftFrames with blocks of its own; a failed allocation of those is EOutOfMemory too.
void ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText);

}  // namespace cuesmith
