#pragma once

#include "server/Backend.h"
#include "server/Request.h"

namespace korvane::server {

/// The open orders nearest to a place, each of which fits into the given time with the ride to it.
std::string NearestOrders(Backend& backend, const Request& request);

/// A chain of open orders, each the nearest to the one before, that fit into the given time together.
std::string OrdersForRoute(Backend& backend, const Request& request);

} // namespace korvane::server
