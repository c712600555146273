/*
 * Tests the writer that lends out one block at a time. A caller copies bytes into Block(), reports
 * how many with Filled, and the writer sends them to its descriptor. The tests leave the writer's
 * scope before reading, and by then they expect every byte to be written in order, both to a
 * regular file and to a pipe. A file size limit makes a write fail, and that failure must come out
 * of Filled as an EInOutError carrying EFBIG.
 */
#include "conversion/BlockWriter.h"
#include "conversion/posix/FileDescriptor.h"
#include "tests/conversion/InOutFailures.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <vector>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace cuesmith {
namespace {

// Hands the bytes to the writer in parts of the given sizes, each filled into the block it lends.
void FillInBlocks(BlockWriter& writer, const std::string& bytes, const std::vector<std::size_t>& sizes)
{
    // at is the offset in bytes of the next part; the sizes must sum to at most bytes.size(), and
    // none may exceed the block's size.
    std::size_t at = 0;
    for (const std::size_t size : sizes) {
        std::memcpy(writer.Block().data(), bytes.data() + at, size);
        writer.Filled(size);
        at += size;
    }
}

constexpr std::size_t BlockSize = 4096;
// Full blocks, a small part, an empty part and a third of a block, so that writes of every shape
// occur; they sum to 4096 + 17 + 0 + 1365 + 4096 = 9574 bytes.
const std::vector<std::size_t> Sizes = {BlockSize, 17, 0, BlockSize / 3, BlockSize};

std::size_t Sum(const std::vector<std::size_t>& sizes)
{
    std::size_t sum = 0;
    for (const std::size_t size : sizes) sum += size;
    return sum;
}

TEST(BlockWriter, WritesTheBlocksOfARegularFileInOrder)
{
    const TemporaryFolder folder;
    const std::string bytes = NumberedBytes(Sum(Sizes));
    FileDescriptor file(::open((folder.Path() / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
    ASSERT_TRUE(file.IsOpen());
    std::vector<char> block(BlockSize);
    {
        BlockWriter writer(file.Get(), block);
        FillInBlocks(writer, bytes, Sizes);
    }
    file.Close();
    // Compared with EXPECT_TRUE, so that a failure does not print both long strings.
    EXPECT_TRUE(ReadFile(folder.Path() / "out") == bytes);
}

TEST(BlockWriter, WritesTheBlocksOfAPipeInOrder)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);
    std::string received;
    // The reader drains the pipe while the writer writes; without it, the writer would block once
    // the pipe's buffer is full.
    std::thread reader([&] {
        char buffer[65536];
        for (ssize_t got; (got = ::read(readEnd.Get(), buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<std::size_t>(got));
    });
    const std::string bytes = NumberedBytes(Sum(Sizes));
    std::vector<char> block(BlockSize);
    {
        BlockWriter writer(writeEnd.Get(), block);
        FillInBlocks(writer, bytes, Sizes);
    }
    // Closing the write end is what gives the reader its end of file; joining before the close
    // would wait forever.
    writeEnd.Close();
    reader.join();
    EXPECT_TRUE(received == bytes);
}

// Limits the size of files this process writes, so that a write past the limit fails with EFBIG.
class FileSizeLimit {
public:
    // Only the soft limit changes and the hard limit is kept, since a process that lowers its hard
    // limit cannot raise it again without privilege.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Without this the process would be killed instead of the write failing.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores both the limit and the signal handler, so that later tests write without the limit.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_ {};
    void (*previousHandler_)(int);
};

TEST(BlockWriter, FailedWriteIsThrownWhenABlockIsFilled)
{
    const TemporaryFolder folder;
    const std::string bytes = NumberedBytes(2 * BlockSize);
    const FileDescriptor file(::open((folder.Path() / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
    ASSERT_TRUE(file.IsOpen());
    {
        // 6144 bytes leaves room for the first 4096-byte block, but not for the 8192 bytes that
        // the second would reach.
        const FileSizeLimit limit(BlockSize + BlockSize / 2);
        std::vector<char> block(BlockSize);
        BlockWriter writer(file.Get(), block);
        // The first block fits; the second does not.
        FillInBlocks(writer, bytes, {BlockSize});
        // The failure must surface from the second Filled call itself.
        EXPECT_EQ(InOutErrorCodeOf([&] { FillInBlocks(writer, bytes, {BlockSize}); }), EFBIG);
    }
}

}  // namespace
}  // namespace cuesmith
