/*
 * Has malloc_trim() release free heap memory, with no padding kept on top.
 */
#include "platform/Memory.h"

#include <malloc.h>

void returnFreedMemory()
{
    malloc_trim(0);
}
