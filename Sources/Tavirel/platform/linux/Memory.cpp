#include "platform/Memory.h"

#include <malloc.h>

void returnFreedMemory()
{
    malloc_trim(0);
}

void returnLargeBlocksWhenFreed()
{
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}
