// libFuzzer on the readers of a --sync-to reference: the sniffing of its kind, the SubRip reader
// and the series its times make, and the MicroDVD cue reading, on any bytes. A reader may refuse
// its input with the sync's or the conversion's failure; anything else (a crash, a sanitizer's
// report, another exception, a leak) is a finding.
#include "conversion/FrameConverter.h"
#include "runtime/Exceptions.h"
#include "sync/alignment/CueSeries.h"
#include "sync/subtitles/ReferenceKind.h"
#include "sync/subtitles/SubRipReader.h"
#include "sync/SyncErrors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace cuesmith;

void ReadAsSubRip(std::string_view bytes)
{
    try {
        const std::vector<TimeSpan> times = ParseSubRipTimes(bytes);
        (void)TimeSeries(times);
    } catch (const ESyncError&) {
    }
}

// Through a file, as the conversion reads one: the bytes in a memory file.
void ReadAsMicroDvd(std::string_view bytes)
{
    static const int file = ::memfd_create("reference", MFD_CLOEXEC);
    if (file == -1 || ::ftruncate(file, 0) != 0 || ::pwrite(file, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
        ::lseek(file, 0, SEEK_SET) != 0) {
        std::abort();
    }
    static FrameConverter converter;
    try {
        (void)converter.ReadCues(InputStream{file});
    } catch (const Exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)KindOf(bytes, false);
    ReadAsSubRip(bytes);
    ReadAsMicroDvd(bytes);
    return 0;
}
