/*
 * Puts the faults named in InjectedFaults.h into effect. InjectedFault sets or clears the
 * environment variable. The C-linkage open, __open_2, fsync and getrandom take the place of the C
 * library's functions. Each wrapper reads the variable on every call, so a fault starts and stops
 * with the life of an InjectedFault. A wrapper either fails in the way its fault names or forwards
 * to the next definition of the same symbol, which dlsym finds with RTLD_NEXT.
 */
#include "tests/faults/InjectedFaults.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>

namespace cuesmith::testing {

namespace {

// A substring match, so the variable may list several fault names in one value.
bool Injected(const char* fault)
{
    const char* faults = std::getenv(InjectedFaultsVariable);
    return faults != nullptr && std::strstr(faults, fault) != nullptr;
}

// RTLD_NEXT looks up the symbol in the objects loaded after this one, so it finds the C library's
// function rather than these wrappers.
template <typename Function>
Function* Real(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// Overwrites the variable, so the fault replaces any set earlier. The destructor then removes the
// variable altogether.
InjectedFault::InjectedFault(const std::string& fault)
{
    ::setenv(InjectedFaultsVariable, fault.c_str(), 1);
}

InjectedFault::~InjectedFault()
{
    ::unsetenv(InjectedFaultsVariable);
}

}  // namespace cuesmith::testing

using cuesmith::testing::Injected;
using cuesmith::testing::Real;

extern "C" int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    // A mode argument is present only with O_CREAT or O_TMPFILE, so it is read only then.
    // O_TMPFILE spans several bits, so all of them must be set.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if ((flags & O_TMPFILE) == O_TMPFILE && Injected(cuesmith::testing::NoUnnamedFiles)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (Injected(cuesmith::testing::NoDevNull) && std::strcmp(path, "/dev/null") == 0) {
        errno = ENOENT;
        return -1;
    }
    // Resolved on the first call that gets through, then reused.
    static const auto real = Real<int(const char*, int, ...)>("open");
    return real(path, flags, mode);
}

// What a build with _FORTIFY_SOURCE calls for an open whose flags are not known when it is compiled.
extern "C" int __open_2(const char* path, int flags)
{
    // Goes through this file's open, so these calls get the same faults. No mode is passed, which
    // fits because open reads one only for creating flags.
    return open(path, flags);
}

extern "C" int fsync(int descriptor)
{
    struct stat status {};
    // Only descriptors that fstat reports as folders fail; syncing a plain file still works.
    if (Injected(cuesmith::testing::FolderSyncFails) && ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    static const auto real = Real<int(int)>("fsync");
    return real(descriptor);
}

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned int flags)
{
    // Returns 0 and leaves errno as it was.
    if (Injected(cuesmith::testing::EmptyRandomReads)) return 0;
    // The real call then fills at most one byte of the buffer.
    if (Injected(cuesmith::testing::ShortRandomReads) && length > 1) length = 1;
    static const auto real = Real<ssize_t(void*, size_t, unsigned int)>("getrandom");
    return real(buffer, length, flags);
}
