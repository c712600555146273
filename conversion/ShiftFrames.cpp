/*
 * Builds a FrameConverter and runs its ShiftFrames; std::bad_alloc while constructing it becomes
 * EOutOfMemory.
 */
#include "conversion/ShiftFrames.h"

#include "conversion/FrameConverter.h"
#include "runtime/Exceptions.h"

#include <new>
#include <optional>

namespace cuesmith {

void ShiftFrames(const std::string& inputPath, const std::string& outputPath, const std::string& shiftText)
{
    // Optional, so only construction sits inside the try.
    std::optional<FrameConverter> converter;
    try {
        converter.emplace();
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    converter->ShiftFrames(inputPath, outputPath, shiftText);
}

}  // namespace cuesmith
