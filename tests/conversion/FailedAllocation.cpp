/*
 * Replaces the global operator new and delete with malloc and free, and adds a one-shot flag that
 * makes the next allocation throw.
 */
#include "tests/conversion/FailedAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> failNext{false};

}  // namespace

namespace cuesmith::testing {

void FailNextAllocation()
{
    failNext = true;
}

}  // namespace cuesmith::testing

void* operator new(std::size_t size)
{
    // exchange clears the flag as it reads it, so each request fails exactly one allocation, even
    // across threads.
    if (failNext.exchange(false)) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
