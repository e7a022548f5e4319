#include "platform/Memory.h"

#include <QThread>
#include <QThreadPool>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace {

/// A few threads make the pages present ahead of the main thread's filling them; more only contend.
constexpr int mostParts = 4;

QThreadPool &populators()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

void returnFreedMemory()
{
    malloc_trim(0);
}

void returnLargeBlocksWhenFreed()
{
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void populateForWriting(const void *memory, qsizetype bytes)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr begin = quintptr(memory) & ~(page - 1);
    const quintptr end = quintptr(memory) + quintptr(std::max<qsizetype>(bytes, 0));
    if (end <= begin)
        return;

    const int parts = std::clamp(QThread::idealThreadCount() - 1, 1, mostParts);
    const quintptr step = ((end - begin) / parts + page - 1) & ~(page - 1);
    for (quintptr from = begin; from < end; from += step) {
        const quintptr to = std::min(end, from + step);
        // Should the memory be given back meanwhile, the call fails and has done nothing.
        populators().start([from, to] { madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE); });
    }
}
