#pragma once

#include <string_view>

namespace korvane::server {

/// Writes a line with the time to standard error. It must hold no values of a request.
void LogLine(std::string_view text);

} // namespace korvane::server
