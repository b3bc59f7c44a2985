#pragma once

#include <stdexcept>

namespace korvane::server {

/// Ends a request with "NOK". The reason goes to the server's log, so it never quotes what the request held.
class Refusal : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace korvane::server
