#pragma once
// Large buffers filled at once (a whole file, the parse of one) are asked to be backed by
// huge pages, so that filling them takes a page fault per 2 MiB instead of per 4 KiB:
// on a busy machine each fault costs tens of microseconds.
#include <cstddef>

// Advises the kernel for the whole pages inside [data, data + bytes); does nothing for
// buffers under 2 MiB or where the kernel does not offer it. Call it before the buffer
// is first written.
void PreferHugePages(const void* data, size_t bytes);
