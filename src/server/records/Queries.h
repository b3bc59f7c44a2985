#pragma once

#include "server/Backend.h"
#include "server/Request.h"

/// The commands that read records.
namespace korvane::server {

std::string Query(Backend& backend, const Request& request);
/// False for the list of views, which are loaded anew for it.
bool QueryOnlyReads(const Request& request);
std::string Count(Backend& backend, const Request& request);
std::string SelectDistinct(Backend& backend, const Request& request);
std::string SelectWildcard(Backend& backend, const Request& request);
std::string ViewColumns(Backend& backend, const Request& request);
std::string GetTables(Backend& backend, const Request& request);

} // namespace korvane::server
