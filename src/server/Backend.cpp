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

} // namespace korvane::server
