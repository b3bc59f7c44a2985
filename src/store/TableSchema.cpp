// The schema check of Table, and the two lists that go with it.

#include "protocol/XmlSqlBuilder.h"
#include "store/ServerAccess.h"
#include "store/tables/system/KorvaneTableAdditionalFields.h"
#include "store/tables/system/KorvaneTableMain.h"

namespace korvane {

namespace {

// The custom fields of a table as parameters for the check. Empty when KorvaneTableMain has no row
// for the name; with several rows the first one counts.
Task<std::vector<XmlSqlParameter>> CustomTableParameter(QString tableName)
{
    using Field = KorvaneTableAdditionalFields;
    std::vector<XmlSqlParameter> parameters;
    const auto managed = co_await Table::Select<KorvaneTableMain>(Where(&KorvaneTableMain::TableObject, tableName));
    if (managed.empty())
        co_return parameters;
    for (const auto& field : co_await Table::Select<Field>(Where(&Field::TableMainId, managed.front()->Id))) {
        // LABEL entries are left out, so the server is not asked for a column for them.
        if (field->ColumnType != u"LABEL")
            parameters.push_back({.FieldName = field->ColumnName, .FieldType = field->ColumnType});
    }
    co_return parameters;
}

// Takes the request by value, so the caller's own stays as it was sent. A table Abc is checked as
// LogAbc, with the same columns plus the two added here.
XmlSqlBuilder LogTableRequest(XmlSqlBuilder request)
{
    request.TableName.prepend("Log");
    request.Parameters.push_back({.FieldName = "LogObjectId", .FieldType = "SYSTEM.INT32", .FieldIndexed = true});
    request.Parameters.push_back({.FieldName = "Handled", .FieldType = "SYSTEM.BOOLEAN"});
    return request;
}

} // namespace

// Empty until GetLogTables has run; up to then IsLogEnabled answers false and CheckTable leaves
// the log tables out.
QStringList Table::LogTables;

XmlSqlBuilder Table::CheckRequest(const TableInfo& table)
{
    XmlSqlBuilder request{.CommandType = XmlSqlBuilder::CommandTypeEnum::CHECK, .TableName = table.Name()};
    for (const Column& column : table.Columns()) {
        // Where spezialFieldType is set, it goes out in place of the type text of the column.
        request.Parameters.push_back({
            .FieldName = column.name,
            .FieldType = column.spezialFieldType.isEmpty() ? column.TypeText() : column.spezialFieldType,
            .FieldIndexed = column.indexed,
            .FieldUniqueIndexed = column.uniqueIndexed,
            .FieldLength = column.length,
        });
    }
    return request;
}

Task<bool> Table::CheckTable(const TableInfo& table)
{
    XmlSqlBuilder request = CheckRequest(table);
    std::ranges::copy(co_await CustomTableParameter(table.Name()), std::back_inserter(request.Parameters));
    const ServerAnswer answer = co_await ServerAccess::Send(request);
    // The log table is checked after the main one and gets the custom fields too. Its answer does
    // not enter the result.
    if (IsLogEnabled(table.Name()))
        co_await ServerAccess::Send(LogTableRequest(request));
    co_return !answer.IsRefusal();
}

bool Table::IsLogEnabled(const QString& tableName)
{
    return LogTables.contains(tableName, Qt::CaseInsensitive);
}

Task<> Table::GetLogTables()
{
    QStringList names;
    for (const auto& managed : co_await Select<KorvaneTableMain>()) {
        if (managed->LogChanges)
            names << managed->TableObject;
    }
    // Assigned in one go after the read, so a failed read leaves the former list in force.
    LogTables = names;
}

Task<> Table::GetCustomFieldsFromDatabase()
{
    const auto tables = co_await Select<KorvaneTableMain>();
    const auto fields = co_await Select<KorvaneTableAdditionalFields>();
    // Cleared once both reads are in. Nothing suspends between here and the last push_back, so no
    // other task on this thread meets a half-filled list, and a failed read keeps the old one.
    customTableDetails.clear();
    for (const auto& managed : tables) {
        for (const auto& field : fields) {
            if (field->TableMainId == managed->Id) {
                customTableDetails.push_back({managed->TableObject, field->ColumnName, field->ColumnHeader,
                                              field->ColumnType, field->ColumnDefault, field->ColumnIndexed,
                                              field->ColumnRow, field->ColumnColumn});
            }
        }
    }
}

} // namespace korvane
