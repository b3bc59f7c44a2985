#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace korvane::server {

/// Copies the write-ahead log of a database into its file, on a connection and a thread of its own. A checkpoint
/// writes back every page that changed since the last one and waits for the disk twice; done by the connection that
/// writes, it would stop every request for that long.
class Checkpoints
{
public:
    /// `durable` as the writing connection has it: whether the checkpoint waits for the disk.
    Checkpoints(const std::filesystem::path& file, bool durable);
    ~Checkpoints();
    Checkpoints(const Checkpoints&) = delete;
    Checkpoints& operator=(const Checkpoints&) = delete;

    /// Lets the writing connection ask for a checkpoint once its log has grown long.
    void Watch(sqlite3* writer);

private:
    void Due();
    void Work(const std::stop_token& stop);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::mutex m_mutex;
    std::condition_variable_any m_due;
    bool m_isDue = false;
    std::jthread m_thread;
};

} // namespace korvane::server
