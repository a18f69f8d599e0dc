#include "platform/base/HugePages.h"

#include <cstdint>

#include <sys/mman.h>

void PreferHugePages(const void* data, size_t bytes)
{
    constexpr uintptr_t HugePage = uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (begin + HugePage - 1) & ~(HugePage - 1);
    const uintptr_t last = (begin + bytes) & ~(HugePage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
