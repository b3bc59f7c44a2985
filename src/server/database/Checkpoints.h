#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace korvane::server {

/// Copies the write-ahead log of a database into its file, on a connection and a thread of its own. A checkpoint
/// writes back every page that changed since the last one and waits for the disk twice; done by the connection that
/// writes, it would stop every request for that long. Only committed pages are copied, and none that a reader still
/// needs from the log.
///
/// The log starts again from its beginning at a write that finds it copied whole. Writes that follow each other
/// closely begin before a checkpoint beside them ends, so under a steady stream of them the log would grow as long as
/// they go on: once it is long, a write waits until a checkpoint has caught up with it.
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
    /// On the writing connection's thread, after each commit, with the pages that its log now holds.
    void Committed(int pages);
    /// Asks for a checkpoint and returns the number of the request.
    std::uint64_t Due();
    /// Waits until a checkpoint that began after the request `due` has ended.
    void AwaitCheckpoint(std::uint64_t due);
    void Work(const std::stop_token& stop);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::mutex m_mutex;
    std::condition_variable_any m_due;
    std::condition_variable m_done;
    /// Requests for a checkpoint so far, and the last of them that a finished checkpoint began after.
    std::uint64_t m_requested = 0;
    std::uint64_t m_finished = 0;
    /// The length of the log when a write last waited for it; 0 once it is short again. Writing thread only.
    int m_awaitedAt = 0;
    std::jthread m_thread;
};

} // namespace korvane::server
