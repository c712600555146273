#pragma once

#include <string>

namespace cuesmith::testing {

// Faults that the injecting wrappers of open, fsync and getrandom (InjectedFaults.cpp) make while
// the environment variable holds their names: linked into a test program they act on its own
// calls; preloaded (LD_PRELOAD=InjectedFaultsLibrary) into cuesmith-shift, on the program's.
inline constexpr char InjectedFaultsVariable[] = "CUESMITH_TEST_FAULTS";
// open with O_TMPFILE fails with EOPNOTSUPP, as on a file system without unnamed files.
inline constexpr char NoUnnamedFiles[] = "no-unnamed-files";
// fsync of a folder fails with EIO.
inline constexpr char FolderSyncFails[] = "folder-sync-fails";
// open of /dev/null fails with ENOENT, as in a chroot without it.
inline constexpr char NoDevNull[] = "no-dev-null";
// getrandom gives at most one byte a call, as it may when a signal interrupts it.
inline constexpr char ShortRandomReads[] = "short-random-reads";
// getrandom gives no byte and reports no error, as a broken system might.
inline constexpr char EmptyRandomReads[] = "empty-random-reads";

// Makes the fault in this process while it lives.
class InjectedFault {
public:
    explicit InjectedFault(const std::string& fault);
    ~InjectedFault();
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};

}  // namespace cuesmith::testing
