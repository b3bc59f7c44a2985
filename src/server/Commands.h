#pragma once

#include "server/Backend.h"
#include "server/Request.h"

namespace korvane::server {

/// Runs the request's command as one transaction and returns the answer text. Every failure is logged and "NOK".
std::string Execute(Backend& backend, const Request& request);

} // namespace korvane::server
