// Linked into the programs that open large projects (not into a library): the
// program's heap grows in large steps, each advised for huge pages as soon as the
// heap reaches it. A 100,000-item project makes millions of small records; on 4 KiB
// pages they cost one page fault each 4 KiB — tens of thousands, and on a virtual
// machine each is dear — where huge pages cost one each 2 MiB.
//
// The C library's allocator takes the main thread's memory from the heap that brk
// grows; the replaced operator new looks, after each allocation, whether the break
// moved, and advises what was added. Other threads' allocations, and the C library's
// own large blocks, are left as they are.
#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>
#include <unistd.h>

#include "platform/base/HugePages.h"

namespace {

// Each growth of the heap reaches this far ahead, so that most of it is advised before
// anything is written to it. Only what is written takes memory, 2 MiB at a time.
constexpr int kHeapGrowthPad = 32 << 20;

std::atomic<char*> g_advisedBreak{nullptr};

void AdviseHeapGrowth()
{
    char* const now = static_cast<char*>(::sbrk(0));
    char* last = g_advisedBreak.load(std::memory_order_relaxed);
    if (now == last)
        return;
    if (!last) {
        ::mallopt(M_TOP_PAD, kHeapGrowthPad);
        g_advisedBreak.store(now, std::memory_order_relaxed);
        return;
    }
    // A heap that shrank is advised again from where it stands when it grows.
    if (!g_advisedBreak.compare_exchange_strong(last, now, std::memory_order_relaxed) || now < last)
        return;
    PreferHugePages(last, static_cast<size_t>(now - last));
}

} // namespace

void* operator new(std::size_t size)
{
    void* const memory = std::malloc(size != 0 ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    AdviseHeapGrowth();
    return memory;
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
