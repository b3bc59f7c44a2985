#pragma once

#include "server/Request.h"
#include "server/database/Catalogue.h"

namespace korvane::server {

/// The rows that a request speaks of: a table or view, perhaps joined with a second. Turns the request's names,
/// conditions and order into SQL.
class Selection
{
public:
    explicit Selection(RelationPtr main);
    /// The request's table with the join that its attributes ask for.
    Selection(Catalogue& catalogue, const Request& request);

    /// All columns of the main table, then those of the joined one whose names are free.
    const std::vector<Field>& Fields() const { return m_joined ? m_fields : m_main->fields; }

    Sql From() const { return " FROM " + m_source; }
    /// A parameter with the or-flag joins the group of the one before it; all groups must hold.
    Sql Filter(const std::vector<Parameter>& parameters) const;
    /// By the order clause, or else by the parameters' sort words; last by Id.
    Sql OrderBy(std::string_view orderField = {}, const std::vector<Parameter>& parameters = {}) const;

    /// "SELECT" with these fields and the FROM clause.
    Sql Select(const std::vector<Field>& fields) const;

private:
    const Field& Resolve(std::string_view name) const;
    std::string SortKey(std::string_view name, std::string_view direction) const;

    RelationPtr m_main;
    RelationPtr m_joined;
    /// With a join only.
    std::vector<Field> m_fields;
    std::string m_source;
};

} // namespace korvane::server
