#include "platform/base/HugePages.h"

#include <cstdint>

#include <sys/mman.h>

void PreferHugePages(const void* data, size_t bytes)
{
    // Whole pages only: the advice must not reach memory around the buffer. The range
    // may hold partial 2 MiB extents; advising them too keeps a growing region one
    // mapping, and the kernel uses huge pages only for extents wholly inside it.
    constexpr uintptr_t HugePage = uintptr_t{2} << 20;
    constexpr uintptr_t Page = 4096;
    const auto begin = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (begin + Page - 1) & ~(Page - 1);
    const uintptr_t last = (begin + bytes) & ~(Page - 1);
    if (last > first && last - first >= HugePage)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
