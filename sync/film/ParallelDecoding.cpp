#include "sync/film/ParallelDecoding.h"

#include "runtime/Translation.h"
#include "sync/film/FfmpegError.h"

extern "C" {
#include <libavutil/error.h>
}

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace cuesmith {

namespace {

// Segments decoded ahead of the one being handed on, for each decoder: enough that none waits
// while another finishes a slow one.
constexpr std::int64_t SegmentsAheadPerDecoder = 2;

struct Outcome {
    DecodedSegment Segment;
    std::exception_ptr Failure;
};

// The segments between the decoding threads and the thread that hands them on.
class SegmentQueue {
public:
    explicit SegmentQueue(std::int64_t ahead) : ahead_(ahead) {}

    // The decoding side: the next segment to decode; none once the sound has ended or the queue stopped.
    std::optional<std::int64_t> Take()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ || Beyond(next_) || next_ < handing_ + ahead_; });
        if (stopped_ || Beyond(next_)) return std::nullopt;
        return next_++;
    }
    void Done(std::int64_t index, Outcome outcome)
    {
        const std::lock_guard lock(mutex_);
        if (outcome.Failure || outcome.Segment.Ended) last_ = std::min(last_.value_or(index), index);
        done_.emplace(index, std::move(outcome));
        changed_.notify_all();
    }

    // The handing side: segment index once decoded; the segments after it may then be decoded.
    Outcome Next(std::int64_t index)
    {
        std::unique_lock lock(mutex_);
        handing_ = index;
        changed_.notify_all();
        changed_.wait(lock, [&] { return done_.contains(index); });
        return std::move(done_.extract(index).mapped());
    }
    void Stop()
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

private:
    bool Beyond(std::int64_t index) const { return last_ && index > *last_; }

    const std::int64_t ahead_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::int64_t next_ = 0;
    std::int64_t handing_ = 0;
    std::optional<std::int64_t> last_;
    std::map<std::int64_t, Outcome> done_;
    bool stopped_ = false;
};

// Stops the decoding threads however handing on ends, before they are joined.
struct StoppedOnExit {
    SegmentQueue& Queue;
    ~StoppedOnExit() { Queue.Stop(); }
};

}  // namespace

void DecodeInSegments(std::span<SegmentDecoder> decoders, const SegmentPlan& plan, const SoundSink& sink)
{
    SegmentQueue queue(SegmentsAheadPerDecoder * static_cast<std::int64_t>(decoders.size()));
    bool decodedAny = false;
    {
        std::vector<std::jthread> threads;
        const StoppedOnExit stopped{queue};
        for (SegmentDecoder& decoder : decoders) {
            threads.emplace_back([&queue, &decoder, &plan] {
                while (const auto index = queue.Take()) {
                    Outcome outcome;
                    try {
                        outcome.Segment = decoder.Decode({plan.Start(*index), plan.Start(*index + 1)});
                    } catch (...) {
                        outcome.Failure = std::current_exception();
                    }
                    queue.Done(*index, std::move(outcome));
                }
            });
        }
        for (std::int64_t index = 0;; ++index) {
            const Outcome outcome = queue.Next(index);
            if (outcome.Failure) std::rethrow_exception(outcome.Failure);
            outcome.Segment.Sound.Replay(sink);
            decodedAny = decodedAny || outcome.Segment.DecodedAny;
            if (outcome.Segment.Ended) break;
        }
    }
    if (!decodedAny) CheckFfmpeg(AVERROR_INVALIDDATA, N_("cannot be decoded"));
}

}  // namespace cuesmith
