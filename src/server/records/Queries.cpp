/*
 * Answers the commands that read records. A command typically gets its table or view from the
 * catalogue, builds one SELECT and has RowDocument write the rows as XML, while Count and
 * ViewColumns return plain text. Selection supplies columns, join, filter and order; the global
 * search uses its own fixed list of tables instead. RowDocument pairs result columns with fields
 * by position, so both have to keep the same order.
 */
#include "server/records/Queries.h"

#include "server/Refusal.h"
#include "server/Text.h"
#include "server/records/Condition.h"
#include "server/records/RowDocument.h"
#include "server/records/Scripts.h"
#include "server/records/Selection.h"

namespace korvane::server {
namespace {

// With four tables, a global search returns at most 100 rows, whatever limit the request names.
constexpr std::int64_t searchHitsPerTable = 25;

/// A table of the global search with the expressions for `col1`, the title, to `col6`.
struct SearchedTable
{
    // Both members go into SQL text as they are, so they must be constants. The entry NULL fills
    // the place of a text that a table lacks.
    const char* name;
    std::array<const char*, 6> texts;
};

// One NULL would make the whole concatenation NULL; with coalesce, a person without a first name
// is still found by the last, and trim removes the blank left over.
constexpr const char* fullName = "trim(coalesce(FirstName, '') || ' ' || coalesce(LastName, ''))";
constexpr SearchedTable searchedTables[] = {
    {"KorvaneCustomer", {"Name", "Name2", "Address1", "Zip", "City", "OriginId"}},
    {"KorvanePerson", {fullName, "Address1", "Zip", "City", "EmailAddress", "Phone"}},
    {"KorvaneEmployee", {fullName, "ShortName", "Address1", "Zip", "City", "EmailAddress"}},
    {"KorvaneOpportunity", {"Name", "Description", "EmailAddress", "Phone", "MobilePhone", "NULL"}},
};

const Parameter& OnlyParameter(const Request& request)
{
    if (request.Parameters().size() != 1)
        throw Refusal("one parameter is expected");
    return request.Parameters().front();
}

Sql Limit(const Request& request)
{
    return " LIMIT " + Bound(request.Top());
}

// The result begins with AND, so it has to follow a condition without a bare OR. Company 0 or a
// table without CompanyId adds no restriction.
Sql OfCompany(const Relation& relation, const Request& request)
{
    const std::int64_t company = request.IntegerAttribute("COMPANYID");
    const Field* field = relation.Find("CompanyId");
    return field && company != 0 ? " AND " + field->sql + " = " + Bound(company) : Sql();
}

Sql SearchQuery(const SearchedTable& table, std::string_view words)
{
    std::vector<Field> texts;
    Sql select = "SELECT Id, " + Bound(table.name);
    for (const char* text : table.texts) {
        texts.push_back({.name = {}, .sql = text});
        select.Append(", ", text);
    }
    return select + " FROM " + table.name + " WHERE " + ContainsWords(texts, words) + " ORDER BY Id LIMIT " +
           Bound(searchHitsPerTable);
}

std::string SearchObjects(Backend& backend, std::string_view words)
{
    std::vector<Field> fields;
    for (const char* name : {"Id", "ObjectName", "col1", "col2", "col3", "col4", "col5", "col6"})
        fields.push_back({.name = name, .sql = {}});
    RowDocument hits;
    // ContainsWords holds for each row when there are no words, so a blank search is answered with
    // an empty document instead.
    if (!Trimmed(words).empty()) {
        for (const SearchedTable& table : searchedTables)
            hits.Add(backend.database.Query(SearchQuery(table, words)), fields);
    }
    return hits.Finish();
}

/// The files are read again, so that a new view shows without a restart.
std::string ListViews(Backend& backend)
{
    LoadViews(backend);
    return RowDocument().AddList("name", backend.catalogue.ViewNames()).Finish();
}

std::string Document(Backend& backend, Sql query, const std::vector<Field>& fields)
{
    return RowDocument().Add(backend.database.Query(std::move(query)), fields).Finish();
}

} // namespace

std::string Query(Backend& backend, const Request& request)
{
    if (request.Subject() == "GETSEARCHOBJECTS")
        return SearchObjects(backend, OnlyParameter(request).value);
    if (request.Subject() == "sys.views")
        return ListViews(backend);

    const Selection selection(backend.catalogue, request);
    // As a reference, this keeps the address by which Select recognises the main table's own list;
    // a copy would be spelled out column by column.
    const std::vector<Field>& fields = selection.Fields();
    return Document(backend,
                    selection.Select(fields) + " WHERE " + selection.Filter(request.Parameters()) +
                        selection.OrderBy(request.Element("ORDERFIELD"), request.Parameters()) + Limit(request),
                    fields);
}

// This has to agree with Query, where that subject leads to ListViews, which drops and creates
// views.
bool QueryOnlyReads(const Request& request)
{
    return request.Subject() != "sys.views";
}

// The request's limit is not applied, so the number can exceed the rows that Query returns.
std::string Count(Backend& backend, const Request& request)
{
    const Selection selection(backend.catalogue, request);
    return backend.database.Text("SELECT count(*)" + selection.From() + " WHERE " +
                                 selection.Filter(request.Parameters()));
}

std::string SelectDistinct(Backend& backend, const Request& request)
{
    const RelationPtr relation = backend.catalogue.Get(request.Subject());
    const Parameter& prefix = OnlyParameter(request);
    const Field& field = relation->Get(prefix.name);
    // Position 1 means that the text begins with the prefix: ber finds Berlin but not Bamberg. The
    // first test also drops NULL.
    const Sql begins(field.sql + " <> '' AND instr(fold(" + field.sql + "), ?) = 1", {Folded(prefix.value)});
    return Document(backend,
                    "SELECT DISTINCT " + Comparable(field) + Selection(relation).From() + " WHERE " + begins +
                        OfCompany(*relation, request) + " ORDER BY 1" + Limit(request),
                    {field});
}

std::string SelectWildcard(Backend& backend, const Request& request)
{
    const RelationPtr relation = backend.catalogue.Get(request.Subject());
    // The words may be spread over these columns: for anna berlin, one can occur in FirstName and
    // the other in City.
    std::vector<Field> searched;
    for (const std::string& name : Split(request.Attribute("FIELDLIST"), ","))
        searched.push_back(relation->Get(name));
    const Selection selection(relation);
    return Document(backend,
                    selection.Select(relation->fields) + " WHERE " +
                        ContainsWords(searched, request.Attribute("VALUELIST")) + OfCompany(*relation, request) +
                        selection.OrderBy() + Limit(request),
                    relation->fields);
}

std::string ViewColumns(Backend& backend, const Request& request)
{
    const RelationPtr relation = backend.catalogue.Get(request.Subject());
    std::vector<std::string> names;
    for (const Field& field : relation->fields)
        names.push_back(field.name);
    return Joined(names, ":");
}

std::string GetTables(Backend& backend, const Request&)
{
    return RowDocument().AddList("TABLE_NAME", backend.catalogue.TableNames()).Finish();
}

} // namespace korvane::server
