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

} // namespace

void Backend::DatabaseTransactions::Begin()
{
    // Takes the right to write before the first read: a transaction that only then asks for it, while another
    // connection holds it for a moment (the one that copies the log, a tool), is refused at once instead of waiting.
    m_backend.database.Execute("BEGIN IMMEDIATE");
}

void Backend::DatabaseTransactions::Commit()
{
    m_backend.database.Execute("COMMIT");
}

void Backend::DatabaseTransactions::RollBack() noexcept
{
    m_backend.database.RollBack();
    m_backend.catalogue.Forget();
}

void Backend::DatabaseTransactions::BeginPart()
{
    m_backend.database.Execute(std::string("SAVEPOINT ") + PartName);
}

void Backend::DatabaseTransactions::EndPart()
{
    m_backend.database.Execute(std::string("RELEASE ") + PartName);
}

bool Backend::DatabaseTransactions::TakeBackPart() noexcept
{
    m_backend.database.RollBackTo(PartName);
    m_backend.catalogue.Forget();
    return m_backend.database.InTransaction();
}

} // namespace korvane::server
