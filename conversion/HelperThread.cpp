/*
 * Owns one optional worker thread: Start launches it, and the destructor raises Stopping under the
 * mutex, wakes every waiter and joins.
 */
#include "HelperThread.h"

#include <system_error>
#include <utility>

namespace cuesmith {

HelperThread::~HelperThread()
{
    // When Start failed or was never called, there is no thread to stop or join.
    if (!Running()) return;
    {
        const std::lock_guard lock(Mutex);
        Stopping = true;
    }
    Changed.notify_all();
    thread_.join();
}

void HelperThread::Start(std::function<void()> work)
{
    try {
        thread_ = std::thread(std::move(work));
    } catch (const std::system_error&) {
        // Running() stays false.
    }
}

}  // namespace cuesmith
