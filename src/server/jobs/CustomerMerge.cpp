/*
 * Moves what refers to one customer over to another in three steps: the tables with a plain
 * CustomerId column, then the pairs of table name and id found by going through the catalogue, and
 * last the deletion of the source row. The changes go through TableWriter.
 */
#include "server/jobs/CustomerMerge.h"

#include "server/Refusal.h"
#include "server/records/TableWriter.h"

namespace korvane::server {
namespace {

constexpr const char* tablesWithCustomerId[] = {
    "KorvaneOrders",          "KorvaneOrderItem",   "KorvanePerson2Customer", "KorvaneCustomer2Campaign",
    "KorvaneCampaignReponse", "KorvaneOpportunity", "KorvaneActivity",        "KorvaneServiceObject",
    "KorvaneReceive",         "KorvaneReceiveP9",
};

/// The columns by which a row refers to a record of any table: the table's name and the id.
constexpr std::pair<const char*, const char*> objectReferences[] = {
    {"ObjectName", "ObjectId"}, {"ObjectName1", "ObjectId1"}, {"ObjectName2", "ObjectId2"}};

} // namespace

std::string MergeCustomer(Backend& backend, const Request& request)
{
    const std::int64_t source = request.IntegerAttribute("SOURCECUSTOMERID");
    const std::int64_t destination = request.IntegerAttribute("DESTCUSTOMERID");
    // Two equal ids count one row, so this also refuses to merge a customer with itself, which
    // would end in deleting it.
    if (backend.database.Integer({"SELECT count(*) FROM KorvaneCustomer WHERE Id IN (?, ?)", {source, destination}}) !=
        2)
        throw Refusal("a merge needs two customers");

    for (const char* name : tablesWithCustomerId) {
        TableWriter(backend, backend.catalogue.GetTable(name))
            .SetWhere({"CustomerId", destination}, "CustomerId = " + Bound(source));
    }
    // These tables are found by their columns instead of a list. A pair counts only when the table
    // has both of its columns, and one table may match several pairs.
    for (const std::string& name : backend.catalogue.TableNames()) {
        const RelationPtr table = backend.catalogue.GetTable(name);
        for (const auto& [nameColumn, idColumn] : objectReferences) {
            if (table->Find(nameColumn) && table->Find(idColumn)) {
                TableWriter(backend, table)
                    .SetWhere({idColumn, destination},
                              Quoted(nameColumn) + " = 'KorvaneCustomer' AND " + idColumn + " = " + Bound(source));
            }
        }
    }
    // Comes last, when the references handled above already hold the destination's id.
    TableWriter(backend, backend.catalogue.GetTable("KorvaneCustomer")).Delete(source);
    return "OK";
}

} // namespace korvane::server
