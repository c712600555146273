#include "BlockReader.h"
#include "InOutFailures.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace cuesmith {
namespace {

constexpr std::size_t Block = 4096;

// Everything a reader gives, checking that no block is larger than asked and that the end stays.
std::string ReadAll(BlockReader& reader)
{
    std::string bytes;
    for (std::span<const char> block = reader.Next(); !block.empty(); block = reader.Next()) {
        EXPECT_LE(block.size(), Block);
        bytes.append(block.data(), block.size());
    }
    EXPECT_TRUE(reader.Next().empty());
    return bytes;
}

TEST(BlockReader, GivesARegularFileWholeAndInOrder)
{
    // Up to one block is read without a helper, anything larger with one.
    const TemporaryFolder folder;
    for (const std::size_t size : {std::size_t{0}, Block - 1, Block, Block + 1, 7 * Block + 123}) {
        SCOPED_TRACE(size);
        const std::string bytes = NumberedBytes(size);
        WriteFile(folder.Path() / "in", bytes);
        const int descriptor = ::open((folder.Path() / "in").c_str(), O_RDONLY);
        ASSERT_GE(descriptor, 0);
        {
            BlockReader reader(descriptor, Block);
            EXPECT_TRUE(ReadAll(reader) == bytes);
        }
        ::close(descriptor);
    }
}

TEST(BlockReader, GivesAPipeWholeAsItArrives)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string bytes = NumberedBytes(5 * Block + 7);
    std::thread writer([&] {
        // Short, uneven writes, so that reads come back with less than a block.
        for (std::size_t at = 0; at < bytes.size(); at += 1000) {
            const std::size_t size = std::min<std::size_t>(1000, bytes.size() - at);
            if (::write(ends[1], bytes.data() + at, size) != static_cast<ssize_t>(size)) break;
        }
        ::close(ends[1]);
    });
    {
        BlockReader reader(ends[0], Block);
        EXPECT_TRUE(ReadAll(reader) == bytes);
    }
    writer.join();
    ::close(ends[0]);
}

TEST(BlockReader, FailedReadAheadIsThrownAtItsBlockAndAgainAfter)
{
    // A regular file open only for writing cannot be read: the helper's first read fails.
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "in", NumberedBytes(3 * Block));
    const int descriptor = ::open((folder.Path() / "in").c_str(), O_WRONLY);
    ASSERT_GE(descriptor, 0);
    {
        BlockReader reader(descriptor, Block);
        EXPECT_EQ(InOutErrorCodeOf([&] { reader.Next(); }), EBADF);
        EXPECT_EQ(InOutErrorCodeOf([&] { reader.Next(); }), EBADF);
    }
    ::close(descriptor);
}

TEST(BlockReader, StopsWhenLeftBeforeTheEnd)
{
    const TemporaryFolder folder;
    const std::string bytes = NumberedBytes(64 * Block);
    WriteFile(folder.Path() / "in", bytes);
    const int descriptor = ::open((folder.Path() / "in").c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    {
        BlockReader reader(descriptor, Block);
        const std::span<const char> first = reader.Next();
        EXPECT_EQ(std::string(first.data(), first.size()), bytes.substr(0, Block));
    }
    // The helper read at most one block ahead of the one taken.
    EXPECT_LE(::lseek(descriptor, 0, SEEK_CUR), static_cast<off_t>(2 * Block));
    ::close(descriptor);
}

}  // namespace
}  // namespace cuesmith
