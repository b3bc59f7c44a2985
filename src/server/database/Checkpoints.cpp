#include "server/database/Checkpoints.h"

#include "server/Refusal.h"

#include <sqlite3.h>

namespace korvane::server {
namespace {

/// A checkpoint copies each page that changed since the last one, and the same index pages change with every write:
/// rarer checkpoints copy them fewer times. It makes nothing less durable.
constexpr int pagesBeforeCheckpoint = 10000;
/// From this length on, a write waits for a checkpoint to catch up, so that the next write starts the log afresh.
constexpr int longestLog = 2 * pagesBeforeCheckpoint;

} // namespace

Checkpoints::Checkpoints(const std::filesystem::path& file, bool durable) : m_connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    m_connection.reset(connection);
    if (opened != SQLITE_OK)
        throw Refusal(std::string("database: ") + sqlite3_errmsg(connection));
    sqlite3_exec(connection, durable ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF", nullptr, nullptr,
                 nullptr);
    m_thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

Checkpoints::~Checkpoints()
{
    m_thread.request_stop();
    m_thread.join();
}

void Checkpoints::Watch(sqlite3* writer)
{
    // Takes the place of the writer's own checkpoints.
    const auto committed = [](void* checkpoints, sqlite3*, const char*, int pages) {
        static_cast<Checkpoints*>(checkpoints)->Committed(pages);
        return SQLITE_OK;
    };
    sqlite3_wal_hook(writer, committed, this);
}

void Checkpoints::Committed(int pages)
{
    if (pages < longestLog)
        m_awaitedAt = 0;
    if (pages < pagesBeforeCheckpoint)
        return;
    // While a reader's snapshot holds the log, no checkpoint can copy it whole: a write waits only after each
    // further stretch of it, not each time.
    if (pages < longestLog || (m_awaitedAt > 0 && pages < m_awaitedAt + pagesBeforeCheckpoint)) {
        Due();
        return;
    }
    m_awaitedAt = pages;
    AwaitCheckpoint(Due());
}

std::uint64_t Checkpoints::Due()
{
    std::uint64_t request = 0;
    {
        const std::scoped_lock lock(m_mutex);
        request = ++m_requested;
    }
    m_due.notify_one();
    return request;
}

void Checkpoints::AwaitCheckpoint(std::uint64_t due)
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_finished >= due; });
}

void Checkpoints::Work(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_due.wait(lock, stop, [this] { return m_requested > m_finished; })) {
        const std::uint64_t covered = m_requested;
        lock.unlock();
        // Passive: it copies what it can beside the writes going on, and never makes one wait. A log that grew
        // meanwhile is restarted from its beginning by the next write after a complete checkpoint.
        sqlite3_wal_checkpoint_v2(m_connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        m_finished = covered;
        m_done.notify_all();
    }
}

} // namespace korvane::server
