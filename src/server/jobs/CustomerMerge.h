#pragma once

#include "server/Backend.h"
#include "server/Request.h"

namespace korvane::server {

/// Hands everything that refers to one customer over to another, and deletes the first.
std::string MergeCustomer(Backend& backend, const Request& request);

} // namespace korvane::server
