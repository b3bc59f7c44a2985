#include "server/records/Writes.h"

#include "server/Refusal.h"
#include "server/Text.h"
#include "server/records/Selection.h"
#include "server/records/TableWriter.h"

#include <algorithm>
#include <optional>

namespace korvane::server {
namespace {

/// A caption among the user-defined fields, which has no column.
bool IsLabel(const Parameter& parameter)
{
    return Folded(parameter.typeWord) == "label";
}

const Parameter* FindParameter(const Request& request, std::string_view name)
{
    const auto found = std::ranges::find(request.Parameters(), name, &Parameter::name);
    return found == request.Parameters().end() ? nullptr : &*found;
}

std::int64_t SentId(const Request& request)
{
    const Parameter* parameter = FindParameter(request, "Id");
    const Value id = parameter ? ParseValue(parameter->value, ValueType::Integer) : Value{};
    if (IsNull(id))
        throw Refusal("no Id");
    return std::get<std::int64_t>(id);
}

bool IsUserDefined(Backend& backend, const Relation& table, const std::string& column)
{
    return backend.database.Integer({"SELECT 1 FROM KorvaneTableAdditionalFields AS f JOIN KorvaneTableMain AS m ON "
                                     "m.Id = f.TableMainId WHERE m.TableObject = ? AND coalesce(f.ColumnName, '') = ?",
                                     {table.name, column}}) != 0;
}

/// Clients send a new user-defined column at once, long before their next schema check. It is created with its first
/// value, so that a badly named one does not stop every save.
RelationPtr TableWithSentColumns(Backend& backend, const Request& request)
{
    const RelationPtr table = backend.catalogue.GetTable(request.Subject());
    std::vector<FieldDefinition> missing;
    for (const Parameter& parameter : request.Parameters()) {
        if (IsLabel(parameter) || table->Find(parameter.name))
            continue;
        if (!IsUserDefined(backend, *table, parameter.name))
            throw Refusal("unknown column of " + table->name);
        if (!parameter.value.empty())
            missing.push_back({parameter.name, TypeOfWord(parameter.typeWord)});
    }
    return missing.empty() ? table : backend.catalogue.Ensure(table->name, missing);
}

Value SentValue(const Field& field, const Parameter& parameter)
{
    // A user-defined column may have been made a text after it was created with another type.
    if (parameter.typeWord == "VARCHAR")
        return TryParseValue(parameter.value, field.type).value_or(parameter.value);
    return ParseValue(parameter.value, field.type);
}

/// Of two parameters for one column the first counts: user-defined columns come last and may repeat any name.
std::vector<Assignment> SentAssignments(const Relation& table, const Request& request)
{
    std::vector<Assignment> assignments;
    std::vector<bool> taken(table.fields.size());
    if (const Field* id = table.Find("Id"))
        taken[std::size_t(id - table.fields.data())] = true;
    for (const Parameter& parameter : request.Parameters()) {
        const Field* field = table.Find(parameter.name);
        if (!field || IsLabel(parameter))
            continue;
        if (auto place = taken[std::size_t(field - table.fields.data())]; !place) {
            place = true;
            assignments.push_back({field->name, SentValue(*field, parameter)});
        }
    }
    return assignments;
}

/// Clients rely on the ids of the order states, which each inserts if it finds them missing. When two first logins
/// overlap, the slower one gets the row that the faster one made.
std::int64_t ExistingOrderState(Backend& backend, const Relation& table, const Request& request)
{
    const Parameter* event = table.name == "KorvaneOrderState" ? FindParameter(request, "BaseEvent") : nullptr;
    if (!event || event->value.empty())
        return 0;
    return backend.database.Integer("SELECT Id FROM KorvaneOrderState WHERE BaseEvent = " + Bound(event->value));
}

bool IsOutdated(const Request& request, const std::string& storedModified)
{
    const Parameter* modified = FindParameter(request, "Modified");
    if (Folded(request.Element("CHECKFORCHANGES")) != "true" || !modified)
        return false;
    // A record that was inserted and never read back still holds the zero date.
    const Value sent = ParseValue(modified->value, ValueType::DateTime);
    return !IsNull(sent) && sent != Value(storedModified);
}

} // namespace

std::string Check(Backend& backend, const Request& request)
{
    // A log table holds many versions of one row.
    const bool isLog = request.Subject().starts_with("Log") && FindParameter(request, "LogObjectId");
    std::vector<FieldDefinition> fields;
    for (const Parameter& parameter : request.Parameters()) {
        if (!IsLabel(parameter))
            fields.push_back(
                {parameter.name, TypeOfWord(parameter.typeWord), parameter.indexed, parameter.unique && !isLog});
    }
    backend.catalogue.Ensure(request.Subject(), fields);
    return "OK";
}

std::string Insert(Backend& backend, const Request& request)
{
    const RelationPtr table = TableWithSentColumns(backend, request);
    if (const std::int64_t existing = ExistingOrderState(backend, *table, request))
        return std::to_string(existing);
    return std::to_string(TableWriter(backend, table).Insert(SentAssignments(*table, request)));
}

std::string Update(Backend& backend, const Request& request)
{
    const RelationPtr table = TableWithSentColumns(backend, request);
    const std::int64_t id = SentId(request);
    const Sql row = " FROM " + Quoted(table->name) + " WHERE Id = " + Bound(id);
    const bool hasModified = table->Find("Modified") != nullptr;
    // One look tells whether the row is there and when it was changed.
    std::optional<std::string> storedModified;
    if (Rows stored = backend.database.Query((hasModified ? "SELECT Modified" : "SELECT 1") + row); stored.Next())
        storedModified = stored.Text(0);
    if (!storedModified)
        throw Refusal("no such row in " + table->name);
    if (hasModified && IsOutdated(request, *storedModified))
        return "CHANGED_BY_OTHER";
    const std::string modified = TableWriter(backend, table).Update(id, SentAssignments(*table, request));
    return hasModified ? "OK " + modified : "OK";
}

std::string Delete(Backend& backend, const Request& request)
{
    TableWriter(backend, backend.catalogue.GetTable(request.Subject())).Delete(SentId(request));
    return "OK";
}

std::string BulkUpdate(Backend& backend, const Request& request)
{
    const RelationPtr table = backend.catalogue.GetTable(request.Subject());
    const Field& field = table->Get(request.Element("FIELDNAME"));
    if (&field == table->Find("Id"))
        throw Refusal("an Id cannot be changed");
    const Selection selection(table);
    const Sql filter = selection.Filter(request.Parameters());
    std::string matching = backend.database.Text("SELECT count(*)" + selection.From() + " WHERE " + filter);
    TableWriter(backend, table).SetWhere({field.name, ParseValue(request.Element("FIELDVALUE"), field.type)}, filter);
    return matching;
}

} // namespace korvane::server
