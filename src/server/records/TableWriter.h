#pragma once

#include "server/Backend.h"

namespace korvane::server {

/// A column with the value it is to get.
struct Assignment
{
    std::string column;
    Value value;
};

/// Writes the rows of one table. Every write passes through here, which keeps `Modified` and the change log.
class TableWriter
{
public:
    TableWriter(Backend& backend, RelationPtr table);

    /// Returns the new id.
    std::int64_t Insert(const std::vector<Assignment>& assignments);
    /// Returns the row's new `Modified`, empty in a table without it.
    std::string Update(std::int64_t id, const std::vector<Assignment>& assignments);
    void Delete(std::int64_t id);
    /// Sets a column where the condition holds. Rows that have the value already are left alone, or they would
    /// conflict with every editor that has them open.
    void SetWhere(const Assignment& assignment, const Sql& condition);

private:
    Sql SetClause(const std::vector<Assignment>& assignments) const;
    void Log(std::int64_t id);

    Backend& m_backend;
    RelationPtr m_table;
    /// Null unless changes are logged.
    RelationPtr m_log;
};

} // namespace korvane::server
