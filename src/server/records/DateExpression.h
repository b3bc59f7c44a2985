#pragma once

#include "server/database/Sql.h"

namespace korvane::server {

/// The condition that a date expression such as "this_week" puts on a column. Refuses an unknown expression.
Sql DateCondition(const std::string& column, std::string_view expression, LocalTime now);

} // namespace korvane::server
