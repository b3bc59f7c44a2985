#include "server/SerialWorker.h"

namespace korvane::server {

SerialWorker::SerialWorker() : m_thread([this](const std::stop_token& stop) { Work(stop); }) {}

SerialWorker::~SerialWorker()
{
    m_thread.request_stop();
}

void SerialWorker::RunThere(std::function<void()> run)
{
    // A job of the worker's own would wait for itself.
    if (std::this_thread::get_id() == m_thread.get_id()) {
        run();
        return;
    }
    Job job{.run = std::move(run)};
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(&job);
    }
    m_ready.notify_one();
    job.done.acquire();
    if (job.failure)
        std::rethrow_exception(job.failure);
}

void SerialWorker::Work(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_ready.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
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
}

} // namespace korvane::server
