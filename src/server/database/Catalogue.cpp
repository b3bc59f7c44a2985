/*
 * Turns names into descriptions of the tables, views and columns that SQLite's schema really
 * holds, and keeps them by folded name. Find loads a relation on its first use; Get and GetTable
 * build on it and throw where it has nothing fitting. Ensure brings a table up to a list of wanted
 * columns, and then reads it again so that its caller sees the new ones. Declaration writes a
 * column's type into the schema and TypeOfDeclaration reads it back, so both must go by the same
 * list.
 */
#include "server/database/Catalogue.h"

#include "server/Refusal.h"
#include "server/Text.h"

#include <algorithm>
#include <unordered_set>

namespace korvane::server {
namespace {

/// The declared SQL type is where a column's type is recorded.
constexpr std::pair<ValueType, std::string_view> declaredTypes[] = {
    {ValueType::Integer, "INTEGER"}, {ValueType::Text, "TEXT"},   {ValueType::DateTime, "DATETIME"},
    {ValueType::Boolean, "BOOLEAN"}, {ValueType::Double, "REAL"},
};

// The match is exact: a column declared as VARCHAR, or a view's computed column without a declared
// type, is Untyped.
ValueType TypeOfDeclaration(std::string_view declared)
{
    for (const auto& [type, name] : declaredTypes) {
        if (name == declared)
            return type;
    }
    return ValueType::Untyped;
}

std::string Declaration(const FieldDefinition& field)
{
    // RECORD would be taken for a row of the answer.
    if (!IsPlainName(field.name) || Folded(field.name) == "record")
        throw Refusal("not a valid column name");
    std::string declaration = Quoted(field.name) + ' ';
    for (const auto& [type, name] : declaredTypes) {
        if (type == field.type)
            declaration += name;
    }
    // The collation belongs to the column, so comparisons, sorting and indexes on it use
    // CompareGerman by default. A text column returns here and gets no default, even with
    // `startsAtZero`.
    if (field.type == ValueType::Text)
        return declaration + " COLLATE GERMAN";
    // An Integer field that starts at zero ends in INTEGER DEFAULT 0, which also fills the rows
    // already there when the column is added. A DateTime gets no default, and its old rows read
    // NULL.
    return field.startsAtZero && field.type != ValueType::DateTime ? declaration + " DEFAULT 0" : declaration;
}

} // namespace

// The pointer leads into `fields` and lives no longer than the relation: hold the RelationPtr
// while using it.
const Field* Relation::Find(std::string_view fieldName) const
{
    const auto found = indexByFoldedName.find(Folded(fieldName));
    return found == indexByFoldedName.end() ? nullptr : &fields[found->second];
}

const Field& Relation::Get(std::string_view fieldName) const
{
    if (const Field* field = Find(fieldName))
        return *field;
    throw Refusal("unknown column of " + name);
}

Catalogue::Catalogue(Database& database) : m_database(database)
{
    // Runs inside SQLite's update hook, where the connection must not be used. It therefore only
    // drops the answers, and LogsChanges asks again later. The test for an empty map spares
    // folding the name for each changed row.
    m_database.OnRowChange([this](std::string_view table) {
        if (!m_logged.empty() && Folded(table) == "korvanetablemain")
            m_logged.clear();
    });
}

bool Catalogue::LogsChanges(const std::string& table)
{
    // A row changed through another connection, a tool beside the server, goes unseen by the watcher.
    if (const std::int64_t version = m_database.Integer("PRAGMA data_version"); version != m_dataVersion) {
        // The version moves only with commits of other connections; changes made through this one
        // are left to the watcher.
        m_dataVersion = version;
        m_logged.clear();
    }
    const auto [known, isNew] = m_logged.try_emplace(table, false);
    if (isNew) {
        // A table without a row there yields 0 and counts as not logged.
        known->second = m_database.Integer("SELECT 1 FROM KorvaneTableMain WHERE LogChanges AND TableObject = " +
                                           Bound(table)) != 0;
    }
    return known->second;
}

RelationPtr Catalogue::Find(std::string_view name)
{
    const std::string key = Folded(name);
    if (const auto known = m_known.find(key); known != m_known.end())
        return known->second;
    // SQLite's own tables and names that are not plain look unknown, without a query. A null
    // result is not kept, so a table created later is found.
    RelationPtr relation = IsPlainName(name) && !key.starts_with("sqlite_") ? Load(name) : nullptr;
    if (relation)
        m_known.emplace(key, relation);
    return relation;
}

RelationPtr Catalogue::Get(std::string_view name)
{
    if (RelationPtr relation = Find(name))
        return relation;
    throw Refusal("unknown table or view");
}

RelationPtr Catalogue::GetTable(std::string_view name)
{
    RelationPtr relation = Get(name);
    if (relation->isView)
        throw Refusal("a view cannot be written");
    return relation;
}

std::vector<std::string> Catalogue::TableNames()
{
    // A name with "Log" in front is left out only if the rest of it is in the schema too:
    // "LogPlan" goes when "Plan" exists, while "Logbook" stays as long as there is no "book".
    return Names("SELECT name FROM sqlite_schema AS t WHERE type = 'table' AND name NOT GLOB 'sqlite_*' AND NOT (name "
                 "GLOB 'Log*' AND substr(name, 4) IN (SELECT name FROM sqlite_schema)) ORDER BY name COLLATE GERMAN");
}

std::vector<std::string> Catalogue::ViewNames()
{
    return Names("SELECT name FROM sqlite_temp_schema WHERE type = 'view' ORDER BY name COLLATE GERMAN");
}

RelationPtr Catalogue::Ensure(const std::string& table, const std::vector<FieldDefinition>& fields)
{
    // GetTable refuses a view here. Its shared pointer lasts until the end of the statement, which
    // keeps the relation alive while AddColumns empties the cache.
    if (Find(table))
        AddColumns(*GetTable(table), fields);
    else
        CreateTable(table, fields);

    RelationPtr relation = Get(table);
    for (const FieldDefinition& field : fields) {
        // The primary key needs no index of its own.
        if ((field.indexed || field.unique) && Folded(field.name) != "id")
            CreateIndex(*relation, field);
    }
    return relation;
}

RelationPtr Catalogue::Load(std::string_view name)
{
    Rows entry = m_database.Query("SELECT name, type FROM (SELECT name, type FROM sqlite_temp_schema UNION ALL SELECT "
                                  "name, type FROM sqlite_schema) WHERE type IN ('table', 'view') AND name = " +
                                  Bound(std::string(name)) + " COLLATE GERMAN");
    if (!entry.Next())
        return nullptr;
    auto relation = std::make_shared<Relation>();
    relation->name = entry.Text(0);
    relation->isView = entry.Text(1) == "view";

    for (Rows columns = m_database.Query("PRAGMA table_info(" + Quoted(relation->name) + ")"); columns.Next();) {
        const std::string column = columns.Text(1);
        if (!IsPlainName(column))
            throw Refusal("a column of " + relation->name + " has no plain name");
        // Must come before the push_back: the size is still the position that this column is about
        // to take, 0 for the first.
        relation->indexByFoldedName.emplace(Folded(column), relation->fields.size());
        relation->fields.push_back(
            {column, TypeOfDeclaration(columns.Text(2)), Quoted(relation->name) + '.' + Quoted(column)});
        relation->fieldList += (relation->fieldList.empty() ? "" : ", ") + relation->fields.back().sql;
    }
    return relation;
}

std::vector<std::string> Catalogue::Names(Sql query)
{
    std::vector<std::string> names;
    for (Rows rows = m_database.Query(std::move(query)); rows.Next();)
        names.push_back(rows.Text(0));
    return names;
}

void Catalogue::CreateTable(const std::string& table, const std::vector<FieldDefinition>& fields)
{
    if (!IsPlainName(table))
        throw Refusal("not a valid table name");
    // Ids are never reused: file names and the devices' deletion marks carry them.
    std::string columns = "\"Id\" INTEGER PRIMARY KEY AUTOINCREMENT";
    // Id is always created above, so a definition of it is passed over, as is a second one that
    // differs in case only. SQLite would refuse the statement for either.
    std::unordered_set<std::string> taken{"id"};
    for (const FieldDefinition& field : fields) {
        if (taken.insert(Folded(field.name)).second)
            columns += ", " + Declaration(field);
    }
    m_database.Execute("CREATE TABLE " + Quoted(table) + " (" + columns + ")");
}

void Catalogue::AddColumns(const Relation& table, const std::vector<FieldDefinition>& fields)
{
    std::unordered_set<std::string> added;
    for (const FieldDefinition& field : fields) {
        // `table` does not learn of the columns added in this loop, so `added` catches a name that
        // is listed twice.
        if (!table.Find(field.name) && added.insert(Folded(field.name)).second)
            m_database.Execute("ALTER TABLE " + Quoted(table.name) + " ADD COLUMN " + Declaration(field));
    }
    if (!added.empty())
        Forget();
}

void Catalogue::CreateIndex(const Relation& table, const FieldDefinition& definition)
{
    // Takes the declared spelling, so that the index gets the same name however the definition
    // writes the column, and IF NOT EXISTS recognizes it. The blanks in the name keep it apart
    // from tables, whose plain names have none.
    const std::string& column = table.Get(definition.name).name;
    const std::string target = " ON " + Quoted(table.name) + " (" + Quoted(column) + ")";
    m_database.Execute("CREATE INDEX IF NOT EXISTS " + Quoted(table.name + " by " + column) + target);
    // The empty text is exempt, because a client that reads NULL writes it back as empty text.
    if (definition.unique) {
        // NULL fails this condition as well, so any number of rows may lack a value. The index
        // above is still needed: SQLite uses a partial one only for queries that imply its
        // condition.
        m_database.Execute("CREATE UNIQUE INDEX IF NOT EXISTS " + Quoted(table.name + " unique " + column) + target +
                           " WHERE " + Quoted(column) + " <> ''");
    }
}

} // namespace korvane::server
