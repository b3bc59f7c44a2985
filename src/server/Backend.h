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

    /// Runs `work` alone and as one transaction, which an exception takes back, and returns once it is stored.
    /// Writes that wait for each other may share the commit, each in a part of its own (`SerialWorker`).
    template <class Work>
    auto Transact(Work work)
    {
        return m_worker.Write(work);
    }

    /// The same as a transaction that shares its commit with no other write: for work outside the database, such as
    /// a file written, which the failure of another write's commit would not take back, though it would fail its
    /// answer.
    template <class Work>
    auto TransactAlone(Work work)
    {
        auto transaction = [&] {
            m_transactions.Begin();
            try {
                auto result = work();
                m_transactions.Commit();
                return result;
            } catch (...) {
                m_transactions.RollBack();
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

    /// The requests that wait for the database.
    std::size_t Waiting() { return m_worker.Waiting(); }

    const std::filesystem::path directory;
    DirectoryLock lock;
    FileArea files;
    Database database;
    Catalogue catalogue;

private:
    /// The transactions of the database's connection, as the worker begins and ends them.
    class DatabaseTransactions final : public Transactions
    {
    public:
        explicit DatabaseTransactions(Backend& backend) : m_backend(backend) {}
        void Begin() override;
        void Commit() override;
        void RollBack() noexcept override;
        void BeginPart() override;
        void EndPart() override;
        bool TakeBackPart() noexcept override;

    private:
        Backend& m_backend;
    };

    DatabaseTransactions m_transactions{*this};
    /// The database's connection is used by one request at a time.
    SerialWorker m_worker{&m_transactions};
};

} // namespace korvane::server
