#pragma once

#include "server/DirectoryLock.h"
#include "server/SerialWorker.h"
#include "server/database/Catalogue.h"
#include "server/files/FileArea.h"

namespace korvane::server {

/// Everything in the data directory, as the commands work on it.
class Backend
{
public:
    /// Creates what a new directory lacks. Throws when another server holds the directory.
    Backend(const std::filesystem::path& dataDirectory, bool durable);

    /// Runs `work` alone and as one transaction, which an exception takes back.
    template <class Work>
    auto Transact(Work work)
    {
        auto transaction = [&] {
            try {
                // Takes the right to write before the first read: a transaction that only then asks for it, while
                // another connection holds it for a moment (the one that copies the log, a tool), is refused at once
                // instead of waiting for it.
                database.Execute("BEGIN IMMEDIATE");
                auto result = work();
                database.Execute("COMMIT");
                return result;
            } catch (...) {
                database.RollBack();
                catalogue.Forget();
                throw;
            }
        };
        return m_worker.Run(transaction);
    }

    /// Runs `work` alone, without a transaction of its own: for commands that only read.
    template <class Work>
    auto Read(Work work)
    {
        auto reading = [&] {
            try {
                return work();
            } catch (...) {
                catalogue.Forget();
                throw;
            }
        };
        return m_worker.Run(reading);
    }

    const std::filesystem::path directory;
    DirectoryLock lock;
    FileArea files;
    Database database;
    Catalogue catalogue;

private:
    /// The database's connection is used by one request at a time.
    SerialWorker m_worker;
};

} // namespace korvane::server
