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

/// Runs jobs one after the other on a thread of its own, for the threads of the connections that wait for them.
/// Connections that took turns at a lock would hand it on to a sleeping thread each time, and while that one wakes
/// nobody works; the worker goes on with the next job at once.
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
    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_ready;
    std::deque<Job*> m_jobs;
    std::jthread m_thread;
};

} // namespace korvane::server
