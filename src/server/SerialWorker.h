#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>

namespace korvane::server {

/// Runs jobs one after the other, for the threads of the connections that wait for them. A job that finds nothing
/// running runs at once on the thread that brings it. Jobs that come meanwhile are run by a thread of the worker's
/// own, which goes on with the next one at once: connections that took turns at a lock would hand it on to a
/// sleeping thread each time, and while that one wakes nobody works.
class SerialWorker
{
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    /// Runs `work` on the worker and returns its result, or throws what it threw.
    template <class Work>
    auto Run(Work& work) -> decltype(work())
    {
        using Result = decltype(work());
        if constexpr (std::is_void_v<Result>) {
            RunThere(work);
        } else {
            std::optional<Result> result;
            RunThere([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

private:
    struct Job
    {
        std::function<void()> run;
        std::exception_ptr failure;
        std::binary_semaphore done{0};
    };

    void RunThere(std::function<void()> run);
    /// After a job run by the thread that brought it: the worker may take the jobs that came meanwhile.
    void HandOn();
    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_ready;
    std::deque<Job*> m_jobs;
    bool m_isRunning = false;
    std::jthread m_thread;
};

} // namespace korvane::server
