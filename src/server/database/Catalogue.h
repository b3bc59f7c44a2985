#pragma once

#include "server/database/Database.h"

#include <unordered_map>

namespace korvane::server {

/// A column of a table or view.
struct Field
{
    std::string name;
    ValueType type = ValueType::Text;
    /// The quoted name with its table in front.
    std::string sql;
};

/// A table or view as the database has it. Names are found in any case and kept as they were declared.
struct Relation
{
    std::string name;
    bool isView = false;
    std::vector<Field> fields;
    std::unordered_map<std::string, std::size_t> indexByFoldedName;
    /// The sql of all fields, separated by commas.
    std::string fieldList;

    const Field* Find(std::string_view fieldName) const;
    /// Refuses a name that is no column.
    const Field& Get(std::string_view fieldName) const;
};

using RelationPtr = std::shared_ptr<const Relation>;

/// A column that a table should have.
struct FieldDefinition
{
    std::string name;
    ValueType type = ValueType::Text;
    bool indexed = false;
    bool unique = false;
    /// Rows that were written without the column hold 0, as a new record does, and not NULL.
    bool startsAtZero = false;
};

/// Knows the tables and views. Every name from a request passes through here before it reaches SQL.
class Catalogue
{
public:
    explicit Catalogue(Database& database);

    /// The table or view, or null.
    RelationPtr Find(std::string_view name);
    /// Refuses an unknown name.
    RelationPtr Get(std::string_view name);
    /// Refuses a view as well.
    RelationPtr GetTable(std::string_view name);

    /// Without the log tables and SQLite's own.
    std::vector<std::string> TableNames();
    std::vector<std::string> ViewNames();

    /// Creates the table or adds the columns and indexes that it lacks. Nothing is ever dropped.
    RelationPtr Ensure(const std::string& table, const std::vector<FieldDefinition>& fields);

    /// Whether `KorvaneTableMain` asks for the table's changes to be logged. Every write asks, so the answer is kept
    /// until a row of `KorvaneTableMain` changes.
    bool LogsChanges(const std::string& table);

    /// To be called when the schema may have changed by other means: a script, a rollback.
    void Forget()
    {
        m_known.clear();
        m_logged.clear();
    }

private:
    RelationPtr Load(std::string_view name);
    std::vector<std::string> Names(Sql query);
    void CreateTable(const std::string& table, const std::vector<FieldDefinition>& fields);
    void AddColumns(const Relation& table, const std::vector<FieldDefinition>& fields);
    void CreateIndex(const Relation& table, const FieldDefinition& definition);

    Database& m_database;
    std::unordered_map<std::string, RelationPtr> m_known;
    std::unordered_map<std::string, bool> m_logged;
    std::int64_t m_dataVersion = 0;
};

} // namespace korvane::server
