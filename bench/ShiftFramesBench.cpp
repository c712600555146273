// Times the frame-tag rewrite against a plain copy that takes the same care of its output:
//   cuesmith_bench compare INPUT FOLDER        copy, offset shift and percentage shift of INPUT,
//                                             each written to FOLDER/out.sub, best of five rounds
//   cuesmith_bench shift INPUT OUTPUT SHIFT    one conversion
//   cuesmith_bench window INPUT FOLDER ROUNDS  the window's conversions of INPUT, one converter for
//                                             all, against the copy, in turn, and the rewriter alone
//                                             on INPUT in memory; medians
// compare and shift print the peak resident memory of the process.

#include "conversion/FrameConverter.h"
#include "conversion/ShiftFrames.h"
#include "conversion/posix/PosixFile.h"
#include "conversion/output/SafeOutputFile.h"
#include "conversion/retiming/FrameMapping.h"
#include "conversion/retiming/ShiftRule.h"
#include "conversion/rewrite/DiscardingSink.h"
#include "conversion/rewrite/TagRewriter.h"
#include "runtime/Exceptions.h"

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace cuesmith;

constexpr std::size_t BlockSize = std::size_t{1} << 20;
// The three runs take turns, so that a slow spell of a shared machine does not fall on one alone.
constexpr int Rounds = 5;

// A copy that takes the care of a conversion's output (temporary file, sync, rename), with one
// block for all its copies.
class CarefulCopy {
public:
    void operator()(const std::string& inputPath, const std::string& outputPath)
    {
        FileDescriptor input = OpenFile(inputPath, O_RDONLY);
        SafeOutputFile output(outputPath, FileStatus(input.Get()));
        while (const std::size_t size = ReadBlock(input.Get(), block_.get(), BlockSize)) {
            WriteAll(output.Descriptor(), block_.get(), size);
        }
        input.Close();
        output.Commit();
    }

private:
    const std::unique_ptr<char[]> block_{new char[BlockSize]};
};

std::string ReadWhole(const std::string& path)
{
    FileDescriptor input = OpenFile(path, O_RDONLY);
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t size = ReadBlock(input.Get(), block, sizeof block)) bytes.append(block, size);
    return bytes;
}

// The rewriter over bytes in memory, fed in the blocks of a conversion.
void Rewrite(const std::string& bytes, const FrameMapping& mapping, ByteSink& sink)
{
    TagRewriter rewriter(mapping, sink);
    for (std::size_t at = 0; at < bytes.size(); at += FrameConverter::BlockSize) {
        rewriter.Feed(bytes.data() + at, std::min(FrameConverter::BlockSize, bytes.size() - at));
    }
    rewriter.Finish();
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
    CarefulCopy copyFile;
    double copy = std::numeric_limits<double>::infinity();
    double shifted[2] = {copy, copy};
    for (int round = 0; round < Rounds; ++round) {
        copy = std::min(copy, Seconds([&] { copyFile(input, output); }));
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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Window(const std::string& input, const std::string& folder, int rounds)
{
    const std::string output = folder + "/window.sub";
    const std::string shift = "25";
    CarefulCopy copyFile;
    FrameConverter converter;
    const std::string bytes = ReadWhole(input);
    const FrameMapping mapping{ShiftRule(shift)};
    const std::unique_ptr<char[]> block{new char[FrameConverter::BlockSize]};
    DiscardingSink sink({block.get(), FrameConverter::BlockSize});
    std::vector<double> copies;
    std::vector<double> shifts;
    std::vector<double> rewrites;
    for (int round = 0; round < rounds; ++round) {
        copies.push_back(Seconds([&] { copyFile(input, output); }));
        shifts.push_back(Seconds([&] { converter.ShiftFrames(input, output, shift); }));
        rewrites.push_back(Seconds([&] { Rewrite(bytes, mapping, sink); }));
    }
    const double copy = Median(copies);
    const double shifted = Median(shifts);
    const double rewrite = Median(rewrites);
    std::printf("%-34s %-18s %8.2f ms\n", "", "careful copy", copy * 1e3);
    std::printf("%-34s %-18s %8.2f ms   %.2fx\n", "", "ShiftFrames", shifted * 1e3, shifted / copy);
    // The conversion in two parts: its files and blocks, which a copy has too, and its tags.
    std::printf("%-34s %-18s %8.2f ms\n", "", "  files and blocks", (shifted - rewrite) * 1e3);
    std::printf("%-34s %-18s %8.2f ms   %.2f GB/s\n", "", "  rewriting alone", rewrite * 1e3,
                static_cast<double>(bytes.size()) / rewrite / 1e9);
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
        if (argc == 5 && std::strcmp(argv[1], "window") == 0) return Window(argv[2], argv[3], std::atoi(argv[4]));
    } catch (const cuesmith::Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: %s compare INPUT FOLDER | shift INPUT OUTPUT SHIFT | window INPUT FOLDER ROUNDS\n", argv[0]);
    return 2;
}
