#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>
#include <vector>

namespace korvane::server {

/// What the worker does to the database's transactions around the writes it runs.
class Transactions
{
public:
    virtual ~Transactions() = default;
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    /// Ends the open transaction, if there is one, without its changes.
    virtual void RollBack() noexcept = 0;
    virtual void BeginPart() = 0;
    virtual void EndPart() = 0;
    /// Takes back what was done since the part began; false when the transaction has ended with it, as an error of the
    /// disk or the memory ends it, and with it the parts before.
    virtual bool TakeBackPart() noexcept = 0;
};

/// Runs jobs one after the other, for the threads of the connections that wait for them. A job that finds nothing
/// running runs at once on the thread that brings it. Jobs that come meanwhile are run by a thread of the worker's
/// own, which goes on with the next one at once: connections that took turns at a lock would hand it on to a
/// sleeping thread each time, and while that one wakes nobody works.
///
/// A write is one transaction. Writes that wait for the worker meanwhile share one, since its commit costs about as
/// much as a small write: each runs in a part of its own, which a failure takes back alone and answers at once. The
/// others are answered once the commit has stored them, or all fail with it. The worker commits when the next job
/// that waits is no write, so that a read sees only what is stored, or after `MostParts`.
class SerialWorker
{
public:
    /// More parts save more commits, but keep the first of them longer from their answers: a client that sends its
    /// next write only on the answer to the one before sits idle meanwhile. A plan's save was quickest with 4.
    static constexpr int MostParts = 4;

    /// Jobs of `Write` run in the transactions of `transactions`, which outlives the worker.
    explicit SerialWorker(Transactions* transactions = nullptr);
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    /// Runs `work` on the worker and returns its result, or throws what it threw.
    template <class Work>
    auto Run(Work& work) -> decltype(work())
    {
        return Through(work, false);
    }

    /// The same for `work` that writes: it returns once a commit has stored what it did, and an exception takes back
    /// only its own work.
    template <class Work>
    auto Write(Work& work) -> decltype(work())
    {
        return Through(work, true);
    }

    /// The jobs that wait for their turn.
    std::size_t Waiting();

private:
    struct Job
    {
        std::function<void()> run;
        bool writes = false;
        std::exception_ptr failure;
        std::binary_semaphore done{0};
    };

    template <class Work>
    auto Through(Work& work, bool writes) -> decltype(work())
    {
        using Result = decltype(work());
        if constexpr (std::is_void_v<Result>) {
            RunThere(work, writes);
        } else {
            std::optional<Result> result;
            RunThere([&] { result.emplace(work()); }, writes);
            return std::move(*result);
        }
    }

    void RunThere(std::function<void()> run, bool writes);
    /// A write of its own, as one transaction.
    void RunAlone(const std::function<void()>& run);
    /// Runs the write at the front of the queue and those that follow it, and commits them.
    void RunGroup(std::unique_lock<std::mutex>& lock);
    /// Runs a write in the open transaction, which it begins if none is open. Answers it at once when it fails.
    void RunPart(Job& job);
    void CommitGroup();
    /// Answers the parts that wait for the commit.
    void Answer(const std::exception_ptr& failure);
    /// After a job run by the thread that brought it: the worker may take the jobs that came meanwhile.
    void HandOn();
    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_ready;
    std::deque<Job*> m_jobs;
    bool m_isRunning = false;
    Transactions* m_transactions;
    /// Worker's thread only: whether a transaction of several writes is open, and its parts that were done.
    bool m_inGroup = false;
    std::vector<Job*> m_done;
    std::jthread m_thread;
};

} // namespace korvane::server
