#include "server/Backend.h"

#include "server/database/ProductSchema.h"
#include "server/records/Scripts.h"

namespace korvane::server {

Backend::Backend(const std::filesystem::path& dataDirectory, bool durable)
    : directory(std::filesystem::absolute(dataDirectory)),
      lock(directory),
      files(directory / "files"),
      database(directory / "korvane.db", durable),
      catalogue(database)
{
    InstallSampleScripts(directory);
    Transact([this] {
        EnsureProductSchema(database, catalogue);
        LoadViews(*this);
        return true;
    });
}

namespace {

constexpr const char* PartName = "part";

/// The most writers whose answers wait for one commit: under a steady stream of writes the first of them would
/// otherwise wait without end.
constexpr int MostParts = 16;

} // namespace

std::unique_lock<std::mutex> Backend::Queue()
{
    ++m_queued;
    std::unique_lock alone(m_mutex);
    --m_queued;
    return alone;
}

std::shared_ptr<Backend::Group> Backend::BeginPart(std::exception_ptr& failure)
{
    try {
        if (!m_group) {
            database.Execute("BEGIN");
            m_group = std::make_shared<Group>();
        }
        ++m_group->parts;
        database.Execute(std::string("SAVEPOINT ") + PartName);
    } catch (...) {
        failure = std::current_exception();
        catalogue.Forget();
    }
    return m_group;
}

void Backend::EndPart()
{
    database.Execute(std::string("RELEASE ") + PartName);
}

void Backend::TakeBackPart() noexcept
{
    database.RollBackTo(PartName);
    catalogue.Forget();
    // An error of the disk or the memory may have taken back the whole transaction, and with it the group's parts.
    if (m_group && !database.InTransaction())
        EndGroup(false);
}

void Backend::FinishPart(std::unique_lock<std::mutex>& alone, const std::shared_ptr<Group>& group, bool done)
{
    if (group && m_group == group && (m_queued == 0 || group->parts >= MostParts))
        Commit();
    if (!group || !done)
        return;
    m_groupEnded.wait(alone, [&] { return group->done; });
    if (!group->stored)
        throw std::runtime_error("the transaction could not be stored");
}

void Backend::Commit() noexcept
{
    try {
        database.Execute("COMMIT");
        EndGroup(true);
    } catch (...) {
        database.RollBack();
        catalogue.Forget();
        EndGroup(false);
    }
}

void Backend::EndGroup(bool stored) noexcept
{
    m_group->done = true;
    m_group->stored = stored;
    m_group.reset();
    m_groupEnded.notify_all();
}

} // namespace korvane::server
