#pragma once

#include "server/database/Catalogue.h"

namespace korvane::server {

/// Brings the tables of all record classes up to date and sees to the settings row. A client reads some tables before
/// its first schema check, and never checks some others.
void EnsureProductSchema(Database& database, Catalogue& catalogue);

/// Whether the record class marks this column as a secret, which exports leave out.
bool IsSecret(const Relation& relation, const Field& field);

} // namespace korvane::server
