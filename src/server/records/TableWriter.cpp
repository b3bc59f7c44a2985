/*
 * Writes the records of one table and, where the catalogue asks for it, copies each touched row
 * into a log table. Insert, Update and SetWhere log after the change and so record the new state;
 * Delete logs before it and records the last one. The log table is settled when the writer is
 * made, and without one Log does nothing.
 */
#include "server/records/TableWriter.h"

#include "server/Text.h"

namespace korvane::server {
namespace {

/// Logging can be switched on and columns can be added between two schema checks, so the log table may lag behind.
RelationPtr LogTableOf(Backend& backend, const Relation& table)
{
    if (!backend.catalogue.LogsChanges(table.name))
        return nullptr;
    std::vector<FieldDefinition> fields;
    for (const Field& field : table.fields)
        fields.push_back({field.name, field.type});
    fields.push_back({.name = "LogObjectId", .type = ValueType::Integer, .indexed = true});
    fields.push_back({"Handled", ValueType::Boolean});
    return backend.catalogue.Ensure("Log" + table.name, fields);
}

} // namespace

// LogTableOf reads m_table, and members are initialised in the order of their declaration, so
// m_table has to come before m_log there.
TableWriter::TableWriter(Backend& backend, RelationPtr table)
    : m_backend(backend), m_table(std::move(table)), m_log(LogTableOf(backend, *m_table))
{}

std::int64_t TableWriter::Insert(const std::vector<Assignment>& assignments)
{
    // With NULL, SQLite assigns the Id itself, and the statement stays valid without assignments.
    Sql columns = "Id";
    Sql values = "NULL";
    for (const Assignment& assignment : assignments) {
        columns.Append(", ", Quoted(assignment.column));
        values.Append(", ", Bound(assignment.value));
    }
    m_backend.database.Execute("INSERT INTO " + Quoted(m_table->name) + " (" + columns + ") VALUES (" + values + ")");
    // This is read before Log, whose own insert would replace it.
    const std::int64_t id = m_backend.database.LastInsertedId();
    Log(id);
    return id;
}

std::string TableWriter::Update(std::int64_t id, const std::vector<Assignment>& assignments)
{
    const Sql returning = m_table->Find("Modified") ? Sql(" RETURNING Modified") : Sql();
    const std::string modified =
        m_backend.database.Text(SetClause(assignments) + " WHERE Id = " + Bound(id) + returning);
    Log(id);
    return modified;
}

void TableWriter::Delete(std::int64_t id)
{
    // Log copies the row from the table, so it has to run while the row is still there.
    Log(id);
    m_backend.database.Execute("DELETE FROM " + Quoted(m_table->name) + " WHERE Id = " + Bound(id));
}

void TableWriter::SetWhere(const Assignment& assignment, const Sql& condition)
{
    // IS NOT compares NULL like a value, and BINARY makes a change from berlin to Berlin count
    // whatever the column's collation. Rows that already hold the value are neither stamped nor
    // logged.
    const Sql differs = Quoted(assignment.column) + " COLLATE BINARY IS NOT " + Bound(assignment.value);
    std::vector<std::int64_t> changed;
    // The ids are collected first, so that the query is finished before Log writes.
    for (Rows rows = m_backend.database.Query(SetClause({assignment}) + " WHERE (" + condition + ") AND " + differs +
                                              " RETURNING Id");
         rows.Next();)
        changed.push_back(rows.Integer(0));
    for (const std::int64_t id : changed)
        Log(id);
}

Sql TableWriter::SetClause(const std::vector<Assignment>& assignments) const
{
    Sql list;
    for (const Assignment& assignment : assignments) {
        // A Modified among the assignments is dropped, as the stamp is set below.
        if (Folded(assignment.column) != "modified")
            list.Append(", ", Quoted(assignment.column) + " = " + Bound(assignment.value));
    }
    // At least a second later than before, or two saves within one second would look like one.
    if (m_table->Find("Modified")) {
        // With 10:00:05 both stored and on the clock, 10:00:06 is written. An unset Modified gives
        // the empty text, which is less than any time, so the clock wins.
        list.Append(", ", Sql("Modified = max(?, coalesce(datetime(Modified, '+1 second'), ''))",
                              {StoredTime(LocalTime::Now())}));
    }
    // Id = Id changes nothing but keeps the UPDATE valid when there is nothing to set.
    return "UPDATE " + Quoted(m_table->name) + " SET " + (list.text.empty() ? Sql("Id = Id") : list);
}

void TableWriter::Log(std::int64_t id)
{
    if (!m_log)
        return;
    std::string copied;
    for (const Field& field : m_table->fields) {
        const std::string name = Folded(field.name);
        // The log row has an Id of its own and keeps the record's in LogObjectId; the other two
        // names already stand in the statement below.
        if (name != "id" && name != "handled" && name != "logobjectid")
            copied += ", " + Quoted(field.name);
    }
    m_backend.database.Execute("INSERT INTO " + Quoted(m_log->name) + " (LogObjectId, Handled" + copied +
                               ") SELECT Id, 0" + copied + " FROM " + Quoted(m_table->name) +
                               " WHERE Id = " + Bound(id));
}

} // namespace korvane::server
