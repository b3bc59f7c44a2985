#include "server/SerialWorker.h"

#include <gtest/gtest.h>

#include <stdexcept>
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

} // namespace
} // namespace korvane::server
