#include "AlternateBlockRewrite.h"

#include "ByteSink.h"
#include "HelperThread.h"
#include "PosixFile.h"
#include "TagRewriter.h"

#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <sys/stat.h>

namespace cuesmith {

namespace {

constexpr std::size_t None = static_cast<std::size_t>(-1);

// Thrown through a part's rewrite when its results are no longer wanted: the input ended, or the
// conversion failed, before it.
struct Abandoned {};

// The rewrite of a file in parts. Part j starts in block j, just after the block's first "}" (block
// 0 at its first byte), and ends where the next block with a "}" has its part start, or at the end
// of the input. Block j is read and part j is rewritten by worker j % 2: the caller is worker 0, a
// helper thread worker 1. A part's output goes to the file only in its turn, once every part before
// it is written, so the output is in the order of the file.
class AlternateBlocks {
public:
    AlternateBlocks(int input, int output, const ShiftRule& rule, std::size_t blockSize);

    std::optional<TagCounts> Run();

private:
    struct Block {
        std::unique_ptr<char[]> data;
        // The block of the file it holds, None while it is being read.
        std::size_t index = None;
        std::size_t size = 0;
        // Where its part starts, None when no part starts in it.
        std::size_t start = None;
        std::exception_ptr error;
        // Whether the bytes before start, and those from start on, are rewritten: the worker then
        // reads its next block into it.
        bool headDone = true;
        bool restDone = true;
    };

    // Writes a part's output blocks as they fill, waiting for the part's turn first.
    class PartSink final : public ByteSink {
    public:
        PartSink(AlternateBlocks& rewrite, std::size_t part, char* block) : rewrite_(rewrite), part_(part), block_(block) {}
        char* Block() override { return block_; }
        void Take(std::size_t size) override
        {
            rewrite_.AwaitTurn(part_);
            WriteAll(rewrite_.output_, block_, size);
        }

    private:
        AlternateBlocks& rewrite_;
        const std::size_t part_;
        char* const block_;
    };

    void Work(std::size_t worker);
    std::size_t RewritePart(std::size_t part);
    Block* Fetch(std::size_t index, std::size_t worker);
    bool Read(Block& block, std::size_t index);
    void MarkDone(Block& block, bool head);
    void AwaitTurn(std::size_t part);
    void Commit(std::size_t part, std::size_t next, const TagCounts& counts);
    void Fail(std::size_t part, std::exception_ptr error);
    bool Stopped() const { return over_ || helper_.Stopping; }

    const int input_;
    const int output_;
    const ShiftRule& rule_;
    const std::size_t blockSize_;
    // Block j is in blocks_[j % 2]; a worker writes its output into outputs_ of its own number.
    Block blocks_[2];
    std::unique_ptr<char[]> outputs_[2];
    // The part whose output may go to the file now.
    std::size_t turn_ = 0;
    // Set when the last part is written or a part failed: nothing more is to be done.
    bool over_ = false;
    std::exception_ptr failure_;
    TagCounts counts_;
    // Last, so that the helper has stopped before the blocks go.
    HelperThread helper_;
};

AlternateBlocks::AlternateBlocks(int input, int output, const ShiftRule& rule, std::size_t blockSize)
    : input_(input), output_(output), rule_(rule), blockSize_(blockSize)
{
    for (Block& block : blocks_) block.data.reset(new char[blockSize]);
    for (auto& block : outputs_) block.reset(new char[ByteSink::BlockSize + ByteSink::BlockSlack]);
}

std::optional<TagCounts> AlternateBlocks::Run()
{
    helper_.Start([this] { Work(1); });
    if (!helper_.Running()) return std::nullopt;
    Work(0);
    std::unique_lock lock(helper_.Mutex);
    helper_.Changed.wait(lock, [this] { return over_; });
    if (failure_) std::rethrow_exception(failure_);
    return counts_;
}

void AlternateBlocks::Work(std::size_t worker)
{
    std::size_t index = worker;
    try {
        for (;;) {
            const Block* block = Fetch(index, worker);
            if (block == nullptr || block->size == 0) return;
            if (block->start == None) {
                // The part before runs through this block.
                index += 2;
                continue;
            }
            const std::size_t next = RewritePart(index);
            if (next == None) return;
            index = next % 2 == worker ? next : next + 1;
        }
    } catch (...) {
        // A block that could not be read. The part that runs into it meets the same failure in its
        // turn; the first block has no part before it.
        if (index == 0) Fail(0, std::current_exception());
    }
}

// Returns the block where the next part starts, or None when no part follows.
std::size_t AlternateBlocks::RewritePart(std::size_t part)
{
    PartSink sink(*this, part, outputs_[part % 2].get());
    TagRewriter rewriter(rule_, sink);
    try {
        Block& first = blocks_[part % 2];
        rewriter.Feed(first.data.get() + first.start, first.size - first.start);
        MarkDone(first, false);
        std::size_t next = part + 1;
        bool endOfFile = false;
        for (; !rewriter.Ended(); ++next) {
            Block* block = Fetch(next, part % 2);
            if (block == nullptr) return None;
            if (block->size == 0) {
                endOfFile = true;
                break;
            }
            const bool startsPart = block->start != None;
            rewriter.Feed(block->data.get(), startsPart ? block->start : block->size);
            MarkDone(*block, true);
            if (startsPart) break;
        }
        if (endOfFile || rewriter.Ended()) next = None;
        rewriter.Finish();
        Commit(part, next, rewriter.Counts());
        return next;
    } catch (const Abandoned&) {
        return None;
    } catch (...) {
        Fail(part, std::current_exception());
        return None;
    }
}

// Block index, read by the worker if it is the block's own; nullptr once the conversion is over.
// Throws the failure of the block's read.
AlternateBlocks::Block* AlternateBlocks::Fetch(std::size_t index, std::size_t worker)
{
    Block& block = blocks_[index % 2];
    if (index % 2 == worker) {
        // Only a block's own worker changes its index, so the worker may test it without the lock.
        if (block.index != index && !Read(block, index)) return nullptr;
    } else {
        std::unique_lock lock(helper_.Mutex);
        helper_.Changed.wait(lock, [&] { return block.index == index || Stopped(); });
        if (block.index != index) return nullptr;
    }
    if (block.error) std::rethrow_exception(block.error);
    return &block;
}

// Reads block index into block once the block it holds is rewritten; false once the conversion is
// over.
bool AlternateBlocks::Read(Block& block, std::size_t index)
{
    {
        std::unique_lock lock(helper_.Mutex);
        helper_.Changed.wait(lock, [&] { return (block.headDone && block.restDone) || Stopped(); });
        if (Stopped()) return false;
        block.index = None;
    }
    // Nobody touches the block while its index is None.
    std::size_t size = 0;
    std::exception_ptr error;
    try {
        size = ReadBlockAt(input_, block.data.get(), blockSize_, static_cast<off_t>(index * blockSize_));
    } catch (...) {
        error = std::current_exception();
    }
    std::size_t start = None;
    if (index == 0) {
        start = 0;
    } else if (const void* close = std::memchr(block.data.get(), '}', size)) {
        start = static_cast<std::size_t>(static_cast<const char*>(close) - block.data.get()) + 1;
    }
    {
        const std::lock_guard lock(helper_.Mutex);
        block.index = index;
        block.size = size;
        block.start = start;
        block.error = error;
        // Nothing but the end of the file or a failure comes of a block that was not read whole.
        block.headDone = index == 0 || size == 0 || error;
        block.restDone = start == None || size == 0 || error;
    }
    helper_.Changed.notify_all();
    return true;
}

void AlternateBlocks::MarkDone(Block& block, bool head)
{
    {
        const std::lock_guard lock(helper_.Mutex);
        (head ? block.headDone : block.restDone) = true;
    }
    helper_.Changed.notify_all();
}

// Returns once the part may write; throws Abandoned when its output is no longer wanted.
void AlternateBlocks::AwaitTurn(std::size_t part)
{
    std::unique_lock lock(helper_.Mutex);
    helper_.Changed.wait(lock, [&] { return turn_ == part || Stopped(); });
    if (Stopped()) throw Abandoned();
}

// Ends the part's turn, handing it to the part at next, or ends the conversion when next is None.
void AlternateBlocks::Commit(std::size_t part, std::size_t next, const TagCounts& counts)
{
    AwaitTurn(part);
    {
        const std::lock_guard lock(helper_.Mutex);
        counts_.Rewritten += counts.Rewritten;
        counts_.Unchanged += counts.Unchanged;
        if (next == None) {
            over_ = true;
        } else {
            turn_ = next;
        }
    }
    helper_.Changed.notify_all();
}

// Ends the conversion with the part's failure, unless a part before it ended or failed it first.
void AlternateBlocks::Fail(std::size_t part, std::exception_ptr error)
{
    {
        std::unique_lock lock(helper_.Mutex);
        helper_.Changed.wait(lock, [&] { return turn_ == part || Stopped(); });
        if (Stopped()) return;
        failure_ = error;
        over_ = true;
    }
    helper_.Changed.notify_all();
}

}  // namespace

std::optional<TagCounts> RewriteInAlternateBlocks(int input, int output, const ShiftRule& rule, std::size_t blockSize)
{
    const struct stat inputStatus = FileStatus(input);
    if (!S_ISREG(inputStatus.st_mode) || !S_ISREG(FileStatus(output).st_mode)) return std::nullopt;
    if (static_cast<std::size_t>(inputStatus.st_size) <= blockSize) return std::nullopt;
    return AlternateBlocks(input, output, rule, blockSize).Run();
}

}  // namespace cuesmith
