#include "server/SerialWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <sys/resource.h>
#include <vector>

namespace korvane::server {
namespace {

// Jobs from many threads, some on the thread that brings them and some on the worker's, never overlap, and each
// thread gets its own result and its own failure.
TEST(SerialWorkerTest, JobsOfManyThreadsRunOneAtATimeAndAnswerTheirOwn)
{
    SerialWorker worker;
    bool inside = false;
    int overlaps = 0;
    int total = 0;
    std::vector<int> sums(8);
    std::vector<int> failures(8);
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 8; ++thread) {
            threads.emplace_back([&, thread] {
                for (int round = 0; round < 300; ++round) {
                    auto job = [&] {
                        overlaps += std::exchange(inside, true) ? 1 : 0;
                        ++total;
                        inside = false;
                        if (round % 50 == 0)
                            throw std::runtime_error("refused");
                        return thread;
                    };
                    try {
                        sums[thread] += worker.Run(job);
                    } catch (const std::runtime_error&) {
                        ++failures[thread];
                    }
                }
            });
        }
    }
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(total, 8 * 300);
    for (int thread = 0; thread < 8; ++thread) {
        EXPECT_EQ(sums[thread], thread * 294);
        EXPECT_EQ(failures[thread], 6);
    }
}

// While a long job runs on the thread that brought it, the worker waits for it without keeping a processor busy.
TEST(SerialWorkerTest, AJobThatWaitsForALongOneCostsNoProcessorTime)
{
    using namespace std::chrono_literals;
    const auto processorTime = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    };
    SerialWorker worker;
    std::atomic<bool> longOneRuns = false;
    bool shortOneRan = false;
    const auto before = processorTime();
    std::jthread first([&] {
        auto longOne = [&] {
            longOneRuns = true;
            std::this_thread::sleep_for(400ms);
            EXPECT_FALSE(shortOneRan);
        };
        worker.Run(longOne);
    });
    while (!longOneRuns)
        std::this_thread::yield();
    auto shortOne = [&] { shortOneRan = true; };
    worker.Run(shortOne);
    EXPECT_TRUE(shortOneRan);
    EXPECT_LT(processorTime() - before, 100ms);
}

} // namespace
} // namespace korvane::server
