#pragma once

#include "server/Backend.h"
#include "server/Request.h"

namespace korvane::server {

/// Writes the rows of a view into a file of the file area, in the form of a query answer.
std::string ExportView(Backend& backend, const Request& request);

} // namespace korvane::server
