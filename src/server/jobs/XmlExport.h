#pragma once

#include "server/Backend.h"
#include "server/Request.h"

namespace korvane::server {

/// Writes the XML file that an export definition describes, for one record.
std::string ExportXml(Backend& backend, const Request& request);

} // namespace korvane::server
