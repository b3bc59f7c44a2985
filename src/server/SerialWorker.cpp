#include "server/SerialWorker.h"

namespace korvane::server {
namespace {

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
    const std::scoped_lock lock(m_mutex);
    m_isRunning = false;
}

void SerialWorker::Work(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_ready.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
        // A job run by the thread that brought it ends soon; woken already, the worker waits for it awake. No other
        // can begin meanwhile, since jobs are waiting.
        while (m_isRunning) {
            lock.unlock();
            std::this_thread::yield();
            lock.lock();
        }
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
