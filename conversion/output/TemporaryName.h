#pragma once

#include <csignal>
#include <string>

namespace cuesmith {

// A name that this process gave to a temporary file. The file is removed when the object goes
// (unless released), and when SIGINT, SIGTERM or SIGHUP ends the process while the name is held:
// the handler for those signals is installed with the first name, for each of them whose action
// is still the default, and then ends the process as the default would. Only names claimed here
// are ever removed.
class TemporaryName {
public:
    // How many names the process may hold at once.
    static constexpr std::size_t MaxHeld = 64;

    TemporaryName() = default;
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;
    ~TemporaryName() { Remove(); }

    // Holds path, a file that the caller has just created. Throws EInOutError when MaxHeld names
    // are held already (4, "Too many open files"); the file is removed with the object then too.
    void Claim(const std::string& path);

    // Removes the file and lets the name go.
    void Remove();

    // Lets the name go without removing the file: it has been renamed or is no longer temporary.
    void Release();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::size_t slot_ = MaxHeld;
};

// Holds SIGINT, SIGTERM and SIGHUP back on this thread while it lives, so that a file is created and
// its name claimed, or renamed and its name released, with no signal in between.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t previous_;
};

}  // namespace cuesmith
