#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

namespace korvane {

/// Calls `work` once for every item, on the calling thread and as many of the pool's as the number of items is worth,
/// and returns when all are done. `maxThreads` 0 is no limit. `work` must not throw.
template <class Work>
void ParallelFor(int maxThreads, const std::vector<int>& items, const Work& work)
{
    // Waking a thread costs about as much as rating this many orders.
    constexpr int ItemsPerThread = 400;
    constexpr size_t ChunkSize = 64;

    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t first = 0; (first = next.fetch_add(ChunkSize)) < items.size();)
            std::for_each_n(items.begin() + first, std::min(ChunkSize, items.size() - first), work);
    };

    QSemaphore finished;
    const std::function<void()> help = [&] {
        drain();
        finished.release();
    };

    // Only idle threads are asked: the caller may itself be on the pool, and must not wait behind its own kind.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads =
        std::min(static_cast<int>(items.size()) / ItemsPerThread, maxThreads > 0 ? maxThreads : pool.maxThreadCount());
    int others = 0;
    while (others + 1 < threads && pool.tryStart(help))
        ++others;
    drain();
    finished.acquire(others);
}

} // namespace korvane
