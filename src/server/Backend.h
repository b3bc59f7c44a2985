#pragma once

#include "server/DirectoryLock.h"
#include "server/database/Catalogue.h"
#include "server/files/FileArea.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>

namespace korvane::server {

/// Everything in the data directory, as the commands work on it.
class Backend
{
public:
    /// Creates what a new directory lacks. Throws when another server holds the directory.
    Backend(const std::filesystem::path& dataDirectory, bool durable);

    /// Runs `work` alone and as one transaction, which an exception takes back, and returns once it is stored.
    /// Writers that queue up behind each other share one commit, which costs as much as the rest of a small write: each
    /// runs in a savepoint of its own within the common transaction, so that a refused one takes back only its own
    /// work, and none returns before the commit that stores it.
    template <class Work>
    auto Transact(Work work)
    {
        std::unique_lock alone = Queue();
        std::optional<decltype(work())> result;
        std::exception_ptr failure;
        const std::shared_ptr<Group> group = BeginPart(failure);
        if (!failure) {
            try {
                result.emplace(work());
                EndPart();
            } catch (...) {
                failure = std::current_exception();
                TakeBackPart();
            }
        }
        FinishPart(alone, group, !failure);
        if (failure)
            std::rethrow_exception(failure);
        return std::move(*result);
    }

    /// Runs `work` alone, without a transaction of its own: for commands that only read. It sees only what is stored.
    template <class Work>
    auto Read(Work work)
    {
        const std::unique_lock alone = Queue();
        if (m_group)
            Commit();
        try {
            return work();
        } catch (...) {
            catalogue.Forget();
            throw;
        }
    }

    const std::filesystem::path directory;
    DirectoryLock lock;
    FileArea files;
    Database database;
    Catalogue catalogue;

private:
    /// The writers that share one transaction.
    struct Group
    {
        int parts = 0;
        /// The commit has been tried, and whether it stored the parts.
        bool done = false;
        bool stored = false;
    };

    std::unique_lock<std::mutex> Queue();
    /// Joins the open group, or opens one. Nothing, with the failure set, when no transaction could be opened.
    std::shared_ptr<Group> BeginPart(std::exception_ptr& failure);
    void EndPart();
    void TakeBackPart() noexcept;
    /// Commits the group when nobody waits to join it, and otherwise leaves that to the last who joins. A part that
    /// was done waits for the commit, and throws when it did not store it.
    void FinishPart(std::unique_lock<std::mutex>& alone, const std::shared_ptr<Group>& group, bool done);
    void Commit() noexcept;
    void EndGroup(bool stored) noexcept;

    std::mutex m_mutex;
    std::condition_variable m_groupEnded;
    std::atomic<int> m_queued = 0;
    /// The open group; none between transactions.
    std::shared_ptr<Group> m_group;
};

} // namespace korvane::server
