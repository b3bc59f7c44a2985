#pragma once

#include "server/Backend.h"
#include "server/Request.h"

/// The commands that write records and tables.
namespace korvane::server {

std::string Check(Backend& backend, const Request& request);
std::string Insert(Backend& backend, const Request& request);
std::string Update(Backend& backend, const Request& request);
std::string Delete(Backend& backend, const Request& request);
std::string BulkUpdate(Backend& backend, const Request& request);

} // namespace korvane::server
