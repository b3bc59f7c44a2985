// The reads of Table that give records or count them.

#include "core/Error.h"
#include "protocol/Answers.h"
#include "store/Generell.h"
#include "store/ServerAccess.h"
#include "store/tables/system/KorvaneDefault.h"
#include "store/wire/Conditions.h"
#include "store/wire/RecordReader.h"
#include "store/wire/RecordTurn.h"
#include "store/wire/WireText.h"

namespace korvane {

namespace {

using Command = XmlSqlBuilder::CommandTypeEnum;
using wire::FillRules;

// The most ids GetByIds puts into one request: 4500 ids go out as 2000, 2000 and 500.
constexpr size_t IdsPerRequest = 2000;

// Select, SelectStored, SelectWildCard and SelectWithJoin ask this; GetByIds and ReGet request the
// custom fields for whatever table they are given.
bool QueriesFillCustomFields(const TableInfo& table)
{
    return table.Name() != u"KorvaneUser" && table.Name() != u"KorvaneOrdersHistory";
}

XmlSqlBuilder Query(const TableInfo& table, const QString& orderField = {}, int top = -1)
{
    return {.TableName = table.Name(), .TopRows = top, .OrderField = orderField};
}

// Carries the id alone, without a company condition, so Get and ReGet do not narrow the read to
// the current company.
XmlSqlBuilder QueryById(const TableInfo& table, int id)
{
    return {.TableName = table.Name(), .Parameters = {{"Id", "=", QString::number(id)}}};
}

// The table is held by reference across both waits, so it must outlive the task. A refusal is not
// singled out here; the answer goes to ReadRecords as it came.
Task<Records<Table>> Fetch(const TableInfo& table, XmlSqlBuilder request, FillRules rules)
{
    ServerAnswer answer = co_await ServerAccess::Send(std::move(request));
    co_return co_await wire::ReadRecords(table, rules, std::move(answer.Utf8));
}

void ClearLookupFields(Table& record)
{
    for (const Column& column : record.Info().Properties()) {
        if (column.IsLookup())
            column.In<QString>(record) = "";
    }
}

// Copies stored and lookup columns; a property that is neither keeps the value it has in the
// record.
void TakeStoredValues(const Table& fresh, Table& record)
{
    for (const Column& column : record.Info().Properties()) {
        // A text that the record has but the fresh row lacks is set to an empty text instead of
        // taking over the absent value: "abc" becomes "".
        if (column.type == ColumnType::Text && column.IsStored() && column.IsAbsent(fresh) && !column.IsAbsent(record))
            column.In<QString>(record) = "";
        else if (column.IsStored() || column.IsLookup())
            column.Set(record, column.Get(fresh));
    }
    record.customFields = fresh.customFields;
}

// The table supplies the columns for the conditions, tableName the rows to count; CountRows lets
// the two differ. Gives -1 when the server refuses and throws when the answer is no number, so
// callers must test for -1 before they use the count.
Task<int> CountMatches(const TableInfo& table, QString tableName, FilterDef filter, wire::ConditionRules rules)
{
    XmlSqlBuilder request{.CommandType = Command::COUNT, .TableName = tableName};
    wire::AddConditions(request, table, filter, rules);
    wire::AddCompanyCondition(request, table);
    const ServerAnswer answer = co_await ServerAccess::Send(std::move(request));
    if (answer.Utf8 == answers::Refused)
        co_return -1;
    if (const auto count = wire::ReadInteger(answer.Utf8))
        co_return *count;
    throw Error("Der Server konnte die Datensätze nicht zählen.");
}

} // namespace

Task<Records<Table>> Table::Select(const TableInfo& table, FilterDef filter, QString orderField, int top)
{
    XmlSqlBuilder request = Query(table, orderField, top);
    wire::AddConditions(request, table, filter, wire::QueryRules);
    // These rows say which companies a role may choose from.
    if (table.Name() != u"KorvaneCompany2Role")
        wire::AddCompanyCondition(request, table);
    // KorvaneUserRole is an exception of this read; SelectStored does not make it.
    const bool customFields = QueriesFillCustomFields(table) && table.Name() != u"KorvaneUserRole";
    co_return co_await Fetch(table, std::move(request), {.emptyTexts = true, .customFields = customFields});
}

Task<Records<Table>> Table::SelectStored(const TableInfo& table, FilterObject filter, QString orderField, int top)
{
    // An order set in the filter wins over orderField.
    const QString order = filter.OrderClause();
    XmlSqlBuilder request = Query(table, order.isEmpty() ? orderField : order, top);
    wire::AddConditions(request, table, filter.Conditions(), wire::QueryRules);
    wire::AddCompanyCondition(request, table);
    co_return co_await Fetch(table, std::move(request),
                             {.emptyTexts = true, .customFields = QueriesFillCustomFields(table)});
}

Task<Records<Table>> Table::SelectWildCard(const TableInfo& table, QString fieldList, QString valueList, int top)
{
    XmlSqlBuilder request = Query(table, {}, top);
    request.CommandType = Command::SELECTWILDCARD;
    request.Attributes = {{"TABLENAME", table.Name()}, {"FIELDLIST", fieldList}, {"VALUELIST", valueList}};
    // This command gets its search as attributes and has no conditions, so the company goes along
    // as an attribute too.
    if (wire::IsScopedToCompany(table))
        request.Attributes.emplace_back("COMPANYID", QString::number(Generell::CompanyId));
    return Fetch(table, std::move(request), {.xmlColumns = false, .customFields = QueriesFillCustomFields(table)});
}

Task<Records<Table>> Table::SelectWithJoin(const TableInfo& table, FilterDef filter, QString orderField,
                                           QString joinTable, QString equalField1Table, QString equalField2Table,
                                           int top)
{
    XmlSqlBuilder request = Query(table, orderField, top);
    request.Attributes = {
        {"JOINTABLE", joinTable}, {"EQUALFIELD1TABLE", equalField1Table}, {"EQUALFIELD2TABLE", equalField2Table}};
    // When FindTable does not know the name, the table itself stands in for the joined one in the
    // conditions.
    const TableInfo* joined = FindTable(joinTable);
    wire::AddConditions(request, table, filter, {.joined = joined ? joined : &table});
    wire::AddCompanyCondition(request, table);

    ServerAnswer answer = co_await ServerAccess::Send(std::move(request));
    // A refused join gives an empty list, the same as one without matches.
    if (answer.Utf8 == answers::Refused)
        co_return {};
    const FillRules rules{.emptyTexts = true, .virtualFields = true, .customFields = QueriesFillCustomFields(table)};
    co_return co_await wire::ReadRecords(table, rules, std::move(answer.Utf8));
}

Task<Records<KorvaneDefault>> Table::SelectDefault(const TableInfo& table, FilterDef filter, QString orderField,
                                                   int top)
{
    // The conditions are joined by OR, so a row that meets one of them is enough. The filter is
    // this task's own copy, and the caller's keeps its flags.
    for (FilterItem& item : filter)
        item.IsOrFilter = true;
    XmlSqlBuilder request = Query(table, orderField, top);
    wire::AddConditions(request, table, filter, wire::QueryRules);
    wire::AddCompanyCondition(request, table);

    // A fresh record tells which columns become Default1 to Default3: its three DefaultColumnName
    // fields hold their names.
    const TablePtr sample = table.Create();
    const std::array shown{sample->FieldText("DefaultColumnName1"), sample->FieldText("DefaultColumnName2"),
                           sample->FieldText("DefaultColumnName3")};
    const KorvaneDefault blank;
    Records<KorvaneDefault> entries;
    ServerAnswer answer = co_await ServerAccess::Send(std::move(request));
    co_await wire::ReadAnswer(std::move(answer.Utf8), [&](const AnswerDocument& document) {
        for (const pugi::xml_node row : document.Rows()) {
            KorvaneDefault& entry = *entries.emplace_back(std::make_shared<KorvaneDefault>(blank));
            entry.Id = wire::ReadInteger(row.child_value("Id")).value_or(0);
            entry.Default1 = AnswerDocument::Text(row, shown[0]);
            entry.Default2 = AnswerDocument::Text(row, shown[1]);
            entry.Default3 = AnswerDocument::Text(row, shown[2]);
        }
    });
    co_return entries;
}

// Gives a record even when the row is not there: a new one with empty lookup fields. RequireSaved
// recognises a vanished row by the Id 0 of that record.
Task<TablePtr> Table::Get(const TableInfo& table, int id)
{
    const Records<Table> found = co_await Fetch(table, QueryById(table, id), {.forgiving = true});
    if (!found.empty())
        co_return found.front();
    TablePtr blank = table.Create();
    ClearLookupFields(*blank);
    co_return blank;
}

// Gives "No Data" alike for a missing row, an unknown or unstored column and an empty value. A
// value that is there but does not parse as the column's type throws instead.
Task<QString> Table::Get(int id, const TableInfo& table, QString returnField)
{
    const AnswerDocument answer((co_await ServerAccess::Send(QueryById(table, id))).Utf8);
    const Column* column = table.Find(returnField);
    const QString text = answer.Rows().empty() ? QString() : AnswerDocument::Text(answer.Rows().front(), returnField);
    if (!column || !column->IsStored() || text.isEmpty())
        co_return "No Data";
    if (const auto value = wire::ReadValue(column->TypeText().toUpper(), text.toStdString()))
        co_return DefaultText(*value);
    throw Error(QString("Die Spalte %1.%2 enthält einen unlesbaren Wert.").arg(table.Name(), returnField));
}

Task<Records<Table>> Table::GetByIds(const TableInfo& table, std::vector<int> ids)
{
    std::erase(ids, 0);
    // Sorted because std::unique drops equal neighbours only: {7, 0, 3, 7} becomes {3, 7}. The
    // batches therefore follow ascending ids, not the caller's order, and an empty list sends no
    // request.
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    Records<Table> records;
    for (size_t first = 0; first < ids.size(); first += IdsPerRequest) {
        const auto batch = std::span(ids).subspan(first, std::min(IdsPerRequest, ids.size() - first));
        XmlSqlBuilder request = Query(table);
        wire::AddConditions(request, table, WhereIn(&Table::Id, batch));
        const auto found = co_await Fetch(table, std::move(request), {.customFields = true, .forgiving = true});
        records.insert(records.end(), found.begin(), found.end());
    }
    co_return records;
}

// Reads the row anew into this record. When it is gone, the lookup fields are emptied, the stored
// values stay and the result is false. m_oldContent is not touched, so HasChanges goes on
// comparing with the earlier copy.
Task<bool> Table::ReGet()
{
    // Held to the end of the method, like the turn in Insert, TryUpdate, WritePart and Delete, so
    // that reading and writing one record do not overlap.
    const wire::RecordTurn turn(*this);
    co_await turn.Wait();
    const Records<Table> found = co_await Fetch(Info(), QueryById(Info(), Id), {.customFields = true});
    if (found.empty())
        ClearLookupFields(*this);
    else
        TakeStoredValues(*found.front(), *this);
    co_return !found.empty();
}

Task<int> Table::Count(const TableInfo& table, FilterDef filter)
{
    return CountMatches(table, table.Name(), std::move(filter), {});
}

Task<int> Table::CountRows(const TableInfo& table, QString tableName, FilterObject filter)
{
    return CountMatches(table, tableName, filter.Conditions(),
                        {.lists = wire::ConditionRules::Lists::AllQuoted, .sendsOrFlag = true});
}

} // namespace korvane
