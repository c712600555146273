#pragma once

#include <string>

namespace cuesmith::testing {

// Faults that the injecting wrappers of open and fsync (InjectedFaults.cpp) make while the
// environment variable holds their names: linked into a test program they act on its own calls;
// preloaded (LD_PRELOAD=InjectedFaultsLibrary) into cuesmith-shift, on the program's.
inline constexpr char InjectedFaultsVariable[] = "CUESMITH_TEST_FAULTS";
// open with O_TMPFILE fails with EOPNOTSUPP, as on a file system without unnamed files.
inline constexpr char NoUnnamedFiles[] = "no-unnamed-files";
// fsync of a folder fails with EIO.
inline constexpr char FolderSyncFails[] = "folder-sync-fails";
// open of /dev/null fails with ENOENT, as in a chroot without it.
inline constexpr char NoDevNull[] = "no-dev-null";

// Makes the fault in this process while it lives.
class InjectedFault {
public:
    explicit InjectedFault(const std::string& fault);
    ~InjectedFault();
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};

}  // namespace cuesmith::testing
