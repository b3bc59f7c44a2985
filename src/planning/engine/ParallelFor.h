#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <vector>

namespace korvane {

/// Calls `work` once for every item, on the calling thread and as many of the pool's as the number of items is worth,
/// and returns when all are done. `work` must not throw.
template <class Work>
void ParallelFor(QThreadPool& pool, const std::vector<int>& items, const Work& work)
{
    // Waking a thread costs about as much as rating this many orders.
    constexpr int ItemsPerThread = 400;
    constexpr size_t ChunkSize = 64;

    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t first = 0; (first = next.fetch_add(ChunkSize)) < items.size();)
            std::for_each_n(items.begin() + first, std::min(ChunkSize, items.size() - first), work);
    };

    const int others = std::clamp(static_cast<int>(items.size()) / ItemsPerThread, 1, pool.maxThreadCount()) - 1;
    QSemaphore finished;
    for (int i = 0; i < others; ++i) {
        pool.start([&] {
            drain();
            finished.release();
        });
    }
    drain();
    finished.acquire(others);
}

} // namespace korvane
