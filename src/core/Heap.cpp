#include "core/Heap.h"

#include <malloc.h>

namespace korvane::heap {

void ShareOneHeap()
{
    mallopt(M_ARENA_MAX, 1);
}

} // namespace korvane::heap
