#pragma once

#include "server/Request.h"
#include "server/database/Catalogue.h"

namespace korvane::server {

/// What one filter parameter asks of a column. Refuses unknown compare words and values that do not fit.
Sql Condition(const Field& field, const Parameter& parameter);

/// Holds when each blank-separated word occurs, in any case, in one of the fields.
Sql ContainsWords(const std::vector<Field>& fields, std::string_view words);

/// The column as the left side of a comparison or as a sort key.
std::string Comparable(const Field& field);

} // namespace korvane::server
