/*
 * Asks the C library to return free heap pages, keeping no spare room at the heap's top.
 */
#include "platform/base/FreedMemory.h"

#include <malloc.h>

void ReleaseFreedMemory()
{
    ::malloc_trim(0);
}
