#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace cuesmith {

// A thread that works beside its owner. The two share a mutex and a condition; the owner stops
// the thread by raising Stopping, which the thread's work checks whenever it waits.
class HelperThread {
public:
    HelperThread() = default;
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;
    // Raises Stopping and waits for the work to return.
    ~HelperThread();

    // Runs work on a new thread. When the system has no thread to give, nothing runs and Running
    // stays false: the owner then does the same work itself, only without the overlap.
    void Start(std::function<void()> work);
    bool Running() const { return thread_.joinable(); }

    std::mutex Mutex;
    std::condition_variable Changed;
    bool Stopping = false;

private:
    std::thread thread_;
};

}  // namespace cuesmith
