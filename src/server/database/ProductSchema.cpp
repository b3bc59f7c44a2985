/*
 * Feeds the column descriptions of the record classes to the catalogue as field definitions, then
 * sees that the settings row with Id 1 exists. The insert follows the loop, which brings the
 * tables up to date first. The same descriptions decide whether a column is secret.
 */
#include "server/database/ProductSchema.h"

#include "store/TableInfo.h"

namespace korvane::server {
namespace {

std::vector<FieldDefinition> DefinitionsOf(const TableInfo& table)
{
    std::vector<FieldDefinition> fields;
    for (const Column& column : table.Columns()) {
        fields.push_back({.name = column.name.toStdString(),
                          .type = TypeOfWord(column.TypeText().toStdString()),
                          .indexed = column.indexed,
                          .unique = column.uniqueIndexed,
                          .startsAtZero = true});
    }
    return fields;
}

} // namespace

void EnsureProductSchema(Database& database, Catalogue& catalogue)
{
    for (const TableInfo* table : AllTables()) {
        if (table->Name() != u"KorvaneDefault")
            catalogue.Ensure(table->Name().toStdString(), DefinitionsOf(*table));
    }
    const Sql now = Bound(StoredTime(LocalTime::Now()));
    // OR IGNORE keeps a row 1 that is already there, with its old times, so a repeated call does
    // no harm.
    database.Execute("INSERT OR IGNORE INTO KorvaneSettings (Id, Created, Modified) VALUES (1, " + now + ", " + now +
                     ")");
}

bool IsSecret(const Relation& relation, const Field& field)
{
    // "LogX" is looked up as "X", so a log hides the same columns as its record class. An unknown
    // table or column counts as not secret.
    const std::string recordClass = relation.name.substr(relation.name.starts_with("Log") ? 3 : 0);
    const TableInfo* table = FindTable(QString::fromStdString(recordClass));
    const Column* column = table ? table->Find(QString::fromStdString(field.name)) : nullptr;
    return column && column->secret;
}

} // namespace korvane::server
