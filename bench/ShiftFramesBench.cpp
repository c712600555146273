// Times the frame-tag rewrite against a plain copy that takes the same care of its output:
//   cuesmith_bench compare INPUT FOLDER        copy, offset shift and percentage shift of INPUT,
//                                             each written to FOLDER/out.sub, best of five rounds
//   cuesmith_bench shift INPUT OUTPUT SHIFT    one conversion
// Both print the peak resident memory of the process.

#include "Exceptions.h"
#include "PosixFile.h"
#include "SafeOutputFile.h"
#include "ShiftFrames.h"

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

using namespace cuesmith;

constexpr std::size_t BlockSize = std::size_t{1} << 20;
// The three runs take turns, so that a slow spell of a shared machine does not fall on one alone.
constexpr int Rounds = 5;

void CopyFile(const std::string& inputPath, const std::string& outputPath)
{
    FileDescriptor input = OpenFile(inputPath, O_RDONLY);
    SafeOutputFile output(outputPath, FileStatus(input.Get()));
    const std::unique_ptr<char[]> block(new char[BlockSize]);
    while (const std::size_t size = ReadBlock(input.Get(), block.get(), BlockSize)) {
        WriteAll(output.Descriptor(), block.get(), size);
    }
    input.Close();
    output.Commit();
}

double Seconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PrintPeakMemory()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024);
}

int Compare(const std::string& input, const std::string& folder)
{
    const std::string output = folder + "/out.sub";
    const double megabytes = static_cast<double>(FileStatus(OpenFile(input, O_RDONLY).Get()).st_size) / 1e6;
    const std::string shifts[] = {"25", "-4.096%"};
    double copy = std::numeric_limits<double>::infinity();
    double shifted[2] = {copy, copy};
    for (int round = 0; round < Rounds; ++round) {
        copy = std::min(copy, Seconds([&] { CopyFile(input, output); }));
        for (int i = 0; i < 2; ++i) shifted[i] = std::min(shifted[i], Seconds([&] { ShiftFrames(input, output, shifts[i]); }));
    }
    std::printf("%-22s %8.0f MB/s\n", "copy", megabytes / copy);
    for (int i = 0; i < 2; ++i) {
        std::printf("%-22s %8.0f MB/s   %.2f of the copy\n", ("shift " + shifts[i]).c_str(), megabytes / shifted[i],
                    copy / shifted[i]);
    }
    PrintPeakMemory();
    return 0;
}

int ShiftOnce(const std::string& input, const std::string& output, const std::string& shift)
{
    const double seconds = Seconds([&] { ShiftFrames(input, output, shift); });
    std::printf("shift %s: %.2f s\n", shift.c_str(), seconds);
    PrintPeakMemory();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return Compare(argv[2], argv[3]);
        if (argc == 5 && std::strcmp(argv[1], "shift") == 0) return ShiftOnce(argv[2], argv[3], argv[4]);
    } catch (const cuesmith::Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: %s compare INPUT FOLDER | shift INPUT OUTPUT SHIFT\n", argv[0]);
    return 2;
}
