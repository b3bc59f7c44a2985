#include "server/SerialWorker.h"

#include <chrono>

namespace korvane::server {
namespace {

/// Longer than most jobs take.
constexpr auto awakeForAJob = std::chrono::milliseconds(2);

/// Runs its action when it goes, also by an exception.
template <class Action>
class Finally
{
public:
    explicit Finally(Action action) : m_action(std::move(action)) {}
    ~Finally() { m_action(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    Action m_action;
};

} // namespace

SerialWorker::SerialWorker(Transactions* transactions)
    : m_transactions(transactions), m_thread([this](const std::stop_token& stop) { Work(stop); })
{
    // A part that is done must not fail after its work was kept.
    m_done.reserve(MostParts);
}

SerialWorker::~SerialWorker()
{
    m_thread.request_stop();
}

std::size_t SerialWorker::Waiting()
{
    const std::scoped_lock lock(m_mutex);
    return m_jobs.size();
}

void SerialWorker::RunThere(std::function<void()> run, bool writes)
{
    std::unique_lock lock(m_mutex);
    if (!m_isRunning && m_jobs.empty()) {
        m_isRunning = true;
        lock.unlock();
        const Finally handOn([this] { HandOn(); });
        if (writes)
            RunAlone(run);
        else
            run();
        return;
    }
    Job job{.run = std::move(run), .writes = writes};
    m_jobs.push_back(&job);
    lock.unlock();
    m_ready.notify_one();
    job.done.acquire();
    if (job.failure)
        std::rethrow_exception(job.failure);
}

void SerialWorker::HandOn()
{
    bool isAwaited = false;
    {
        const std::scoped_lock lock(m_mutex);
        m_isRunning = false;
        isAwaited = !m_jobs.empty();
    }
    if (isAwaited)
        m_ready.notify_one();
}

void SerialWorker::Work(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_ready.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
        // A job run by the thread that brought it mostly ends soon; woken already, the worker waits for it awake
        // for a while, and then asleep, since a long one would keep a processor busy for nothing. No other job can
        // begin meanwhile, since jobs are waiting.
        for (const auto awake = std::chrono::steady_clock::now() + awakeForAJob;
             m_isRunning && std::chrono::steady_clock::now() < awake;) {
            lock.unlock();
            std::this_thread::yield();
            lock.lock();
        }
        m_ready.wait(lock, [this] { return !m_isRunning; });
        m_isRunning = true;
        if (m_jobs.front()->writes) {
            RunGroup(lock);
        } else {
            Job* job = m_jobs.front();
            m_jobs.pop_front();
            lock.unlock();
            try {
                job->run();
            } catch (...) {
                job->failure = std::current_exception();
            }
            job->done.release();
            lock.lock();
        }
        m_isRunning = false;
    }
}

void SerialWorker::RunAlone(const std::function<void()>& run)
{
    try {
        m_transactions->Begin();
        run();
        m_transactions->Commit();
    } catch (...) {
        m_transactions->RollBack();
        throw;
    }
}

void SerialWorker::RunGroup(std::unique_lock<std::mutex>& lock)
{
    // The worker keeps running meanwhile, so that no job begins on the thread that brings it while the transaction
    // is open.
    for (int parts = 0; parts < MostParts && !m_jobs.empty() && m_jobs.front()->writes; ++parts) {
        Job* job = m_jobs.front();
        m_jobs.pop_front();
        lock.unlock();
        RunPart(*job);
        lock.lock();
    }
    lock.unlock();
    CommitGroup();
    lock.lock();
}

void SerialWorker::RunPart(Job& job)
{
    try {
        if (!m_inGroup) {
            m_transactions->Begin();
            m_inGroup = true;
        }
        m_transactions->BeginPart();
        job.run();
        m_transactions->EndPart();
        m_done.push_back(&job);
        return;
    } catch (...) {
        job.failure = std::current_exception();
    }
    if (m_inGroup && !m_transactions->TakeBackPart()) {
        m_inGroup = false;
        Answer(job.failure);
    }
    job.done.release();
}

void SerialWorker::CommitGroup()
{
    if (!m_inGroup)
        return;
    m_inGroup = false;
    try {
        m_transactions->Commit();
    } catch (...) {
        m_transactions->RollBack();
        Answer(std::current_exception());
        return;
    }
    Answer(nullptr);
}

void SerialWorker::Answer(const std::exception_ptr& failure)
{
    for (Job* job : m_done) {
        job->failure = failure;
        job->done.release();
    }
    m_done.clear();
}

} // namespace korvane::server
