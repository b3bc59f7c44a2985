/*
 * Builds the whole line first, so that a single call hands time, text and newline to stderr.
 */
#include "server/ServerLog.h"

#include "server/database/Value.h"

#include <cstdio>

namespace korvane::server {

void LogLine(std::string_view text)
{
    const std::string line = StoredTime(LocalTime::Now()) + " korvane-server: " + std::string(text) + '\n';
    std::fputs(line.c_str(), stderr);
}

} // namespace korvane::server
