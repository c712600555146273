#include "conversion/output/TemporaryName.h"

#include "runtime/InOutErrors.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace cuesmith {

namespace {

constexpr int CleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler reads the names from fixed slots: it may not allocate or take a lock. A slot moves
// Free -> Writing -> Held -> Free by its owner, or Held -> Removing by the handler, which may run on
// another thread; the state's changes are atomic, so the handler never reads a half-written name.
enum SlotState : int { Free, Writing, Held, Removing };

struct Slot {
    std::atomic<int> state{Free};
    // A longer path is refused by the system, so the file could not have been created.
    char path[PATH_MAX]{};
};

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs lock-free slots");

// Constant-initialized, so the slots stay untouched zero pages until a name is claimed: set at
// start-up, every slot's state would cost a page fault of its own.
constinit Slot Slots[TemporaryName::MaxHeld];

extern "C" void RemoveHeldNames(int signal)
{
    for (Slot& slot : Slots) {
        int held = Held;
        if (slot.state.compare_exchange_strong(held, Removing)) ::unlink(slot.path);
    }
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(signal, &byDefault, nullptr);
    // Delivered with the default action as soon as the handler returns: the process ends by it.
    ::raise(signal);
}

void InstallHandler()
{
    struct sigaction removing {};
    removing.sa_handler = RemoveHeldNames;
    removing.sa_flags = SA_RESTART;
    sigemptyset(&removing.sa_mask);
    for (const int signal : CleanedSignals) sigaddset(&removing.sa_mask, signal);
    for (const int signal : CleanedSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0) continue;
        // An ignored signal does not end the process, and one the program handles is its own.
        if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL) {
            ::sigaction(signal, &removing, nullptr);
        }
    }
}

}  // namespace

void TemporaryName::Claim(const std::string& path)
{
    static const bool installed = (InstallHandler(), true);
    static_cast<void>(installed);
    path_ = path;
    if (path.size() >= PATH_MAX) ThrowInOutError(ENAMETOOLONG);
    for (std::size_t i = 0; i < MaxHeld; ++i) {
        int free = Free;
        if (!Slots[i].state.compare_exchange_strong(free, Writing)) continue;
        std::memcpy(Slots[i].path, path.c_str(), path.size() + 1);
        Slots[i].state.store(Held);
        slot_ = i;
        return;
    }
    ThrowInOutError(EMFILE);
}

void TemporaryName::Remove()
{
    if (path_.empty()) return;
    ::unlink(path_.c_str());
    Release();
}

void TemporaryName::Release()
{
    if (slot_ != MaxHeld) {
        // When the handler has taken the slot, the process is ending: the slot stays its.
        int held = Held;
        Slots[slot_].state.compare_exchange_strong(held, Free);
        slot_ = MaxHeld;
    }
    path_.clear();
}

HeldSignals::HeldSignals()
{
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : CleanedSignals) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

HeldSignals::~HeldSignals()
{
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace cuesmith
