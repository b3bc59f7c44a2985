/*
 * Exports a view, or a choice of its columns, as an XML file. ExportedFields settles the columns,
 * an optional comparison of one column narrows the rows, and RowDocument turns the result into the
 * text that is written.
 */
#include "server/jobs/ViewExport.h"

#include "server/Refusal.h"
#include "server/Text.h"
#include "server/database/ProductSchema.h"
#include "server/records/RowDocument.h"
#include "server/records/Selection.h"

namespace korvane::server {
namespace {

/// A definition may still name columns that its view has lost.
std::vector<Field> ExportedFields(const Relation& view, std::string_view columnList)
{
    const std::vector<std::string> names = Split(columnList, ",");
    // No list means all columns of the view; names that it does not have are passed over.
    std::vector<Field> fields = names.empty() ? view.fields : std::vector<Field>();
    for (const std::string& name : names) {
        if (const Field* field = view.Find(name))
            fields.push_back(*field);
    }
    // Applied after both ways of choosing, so a secret column stays out even when the list names
    // it.
    std::erase_if(fields, [&](const Field& field) { return IsSecret(view, field); });
    if (fields.empty())
        throw Refusal("no column to export");
    return fields;
}

} // namespace

std::string ExportView(Backend& backend, const Request& request)
{
    const std::filesystem::path file = backend.files.Resolve(
        request.Attribute("DESTINATION") + '/' + request.Attribute("SUBDESTINATION"), request.Attribute("FILENAME"));
    const RelationPtr view = backend.catalogue.Get(request.Subject());
    const std::vector<Field> fields = ExportedFields(*view, request.Attribute("COLUMNLIST"));

    // An empty value filters too: a member without one must not receive everybody's rows.
    std::vector<Parameter> filter;
    if (const std::string column = request.Attribute("COMPAREFIELDNAME"); !column.empty())
        filter.push_back({column, "=", request.Attribute("COMPAREFIELDVALUE")});

    const Selection selection(view);
    // The same fields in the same order go to the query and to the document, which has to match
    // the values to them.
    Rows rows =
        backend.database.Query(selection.Select(fields) + " WHERE " + selection.Filter(filter) + selection.OrderBy());
    WriteFile(file, R"(<?xml version="1.0" encoding="UTF-8"?>)" + RowDocument().Add(std::move(rows), fields).Finish());
    return "OK";
}

} // namespace korvane::server
