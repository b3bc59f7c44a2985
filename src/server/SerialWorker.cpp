#include "server/SerialWorker.h"

#include <chrono>

namespace korvane::server {
namespace {

/// Longer than most jobs take.
constexpr auto awakeForAJob = std::chrono::microseconds(200);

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

SerialWorker::SerialWorker() : m_thread([this](const std::stop_token& stop) { Work(stop); }) {}

SerialWorker::~SerialWorker()
{
    m_thread.request_stop();
}

void SerialWorker::RunThere(std::function<void()> run)
{
    std::unique_lock lock(m_mutex);
    if (!m_isRunning && m_jobs.empty()) {
        m_isRunning = true;
        lock.unlock();
        const Finally handOn([this] { HandOn(); });
        run();
        return;
    }
    Job job{.run = std::move(run)};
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
        Job* job = m_jobs.front();
        m_jobs.pop_front();
        m_isRunning = true;
        lock.unlock();
        try {
            job->run();
        } catch (...) {
            job->failure = std::current_exception();
        }
        job->done.release();
        lock.lock();
        m_isRunning = false;
    }
}

} // namespace korvane::server
