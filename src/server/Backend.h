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
                database.Execute("BEGIN");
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
    /// The database's one connection is used on this thread alone.
    SerialWorker m_worker;
};

} // namespace korvane::server
