// The reads of Table whose answers do not become records.

#include "core/Error.h"
#include "core/Log.h"
#include "protocol/XmlSqlBuilder.h"
#include "store/Generell.h"
#include "store/ServerAccess.h"
#include "store/wire/RecordReader.h"
#include "store/wire/WireText.h"

namespace korvane {

namespace {

using Command = XmlSqlBuilder::CommandTypeEnum;

/// `use` may run off the UI thread.
Task<> ForEachRow(XmlSqlBuilder request, std::function<void(pugi::xml_node)> use)
{
    // The function is a copy kept in this task, but the callers' lambdas refer to their local
    // variables, so each caller awaits the task in the same expression that starts it.
    ServerAnswer answer = co_await ServerAccess::Send(std::move(request));
    co_await wire::ReadAnswer(std::move(answer.Utf8),
                              [&](const AnswerDocument& document) { std::ranges::for_each(document.Rows(), use); });
}

// Throws instead of falling back to 0, because SelectXml keys its texts by this number and a
// made-up one would mix rows up.
int IdOf(pugi::xml_node row)
{
    if (const auto id = wire::ReadInteger(row.child_value("Id")))
        return *id;
    throw Error("Die Antwort des Servers enthält eine Zeile ohne Identnummer.");
}

// SelectTableAsXml has no TableInfo to give the type, so it is taken from the value. The throwaway
// Column makes the text the same as for a real column; a type not listed, such as a 64-bit
// integer, counts as text.
QString TypeTextOf(const QVariant& value)
{
    Column column;
    column.type = value.metaType() == QMetaType::fromType<LocalTime>() ? ColumnType::DateTime
                  : value.typeId() == QMetaType::Int                   ? ColumnType::Integer
                  : value.typeId() == QMetaType::Bool                  ? ColumnType::Boolean
                  : value.typeId() == QMetaType::Double                ? ColumnType::Double
                                                                       : ColumnType::Text;
    return column.TypeText();
}

} // namespace

Task<QHash<int, QString>> Table::SelectXml(QString tableName, QString returnFieldName)
{
    // Kept in a variable so that the bytes behind constData() live through all rows.
    const QByteArray name = returnFieldName.toUtf8();
    QHash<int, QString> texts;
    co_await ForEachRow({.TableName = tableName}, [&](pugi::xml_node row) {
        const int id = IdOf(row);
        // A row without the column is skipped, while an empty element enters an empty text. The Id
        // is read first, so it must be there in both cases.
        if (const pugi::xml_node column = row.child(name.constData())) {
            if (texts.contains(id))
                throw Error(QString("%1 enthält die Identnummer %2 mehrfach.").arg(tableName).arg(id));
            texts.insert(id, QString::fromUtf8(column.child_value()));
        }
    });
    co_return texts;
}

Task<std::shared_ptr<const AnswerDocument>> Table::SelectTableAsXml(QString tableName, QString viewFieldName,
                                                                    AnyValue value, QString sortOrder)
{
    ServerAnswer answer = co_await ServerAccess::Send(XmlSqlBuilder{
        .TableName = tableName,
        .OrderField = sortOrder,
        .Parameters = {{viewFieldName, "=", wire::ParameterText(value.value), TypeTextOf(value.value)}},
    });
    // The request lies outside the try: a failed transfer reaches the caller, whereas an Error
    // while parsing is logged and gives an empty document. The returned pointer is never null.
    try {
        // Kept whole for the caller, but parsed where every large answer is, so that its nodes reuse that heap.
        co_return co_await RunInBackground([&] { return std::make_shared<AnswerDocument>(std::move(answer.Utf8)); },
                                           BackgroundThread::Reader);
    } catch (const Error& error) {
        Log::LogError(error, "Table::SelectTableAsXml", tableName);
        co_return std::make_shared<AnswerDocument>();
    }
}

Task<std::vector<DummyTable>> Table::SelectView(QString viewName, FilterDef filter)
{
    XmlSqlBuilder request{.TableName = viewName};
    for (const FilterItem& item : filter)
        request.Parameters.push_back({item.FieldName, item.CompareName, item.Value});

    std::vector<DummyTable> rows;
    co_await ForEachRow(std::move(request), [&](pugi::xml_node row) {
        // The reference holds for this row alone; the next emplace_back may move the rows.
        auto& texts = rows.emplace_back().texts;
        size_t position = 0;
        for (const pugi::xml_node column : row.children()) {
            // Columns are stored by position, not by name. The check comes before the write, so
            // with n places column n + 1 throws instead of being written past the end.
            if (position == texts.size())
                throw Error(QString("Die Sicht %1 hat mehr als %2 Spalten.").arg(viewName).arg(texts.size()));
            texts[position++] = QString::fromUtf8(column.child_value());
        }
    });
    co_return rows;
}

Task<QStringList> Table::GetViewColumns(QString viewName)
{
    const ServerAnswer answer =
        co_await ServerAccess::Send(XmlSqlBuilder{.CommandType = Command::VIEWCOLUMNS, .TableName = viewName});
    // Splitting an empty text gives one empty entry, so a refusal yields a list of size 1, not an
    // empty one.
    co_return (answer.IsRefusal() ? QString("") : answer.Text()).split(':');
}

Task<std::vector<SearchObject>> Table::GetSearchObjects(QString where)
{
    std::vector<SearchObject> hits;
    co_await ForEachRow({.TableName = "GETSEARCHOBJECTS", .Parameters = {{.FieldValue = where}}},
                        [&](pugi::xml_node row) {
                            const auto text = [&](const char* name) { return AnswerDocument::Text(row, name); };
                            // The search text is repeated in every hit, and a hit without a
                            // readable Id ends the whole search with the exception from IdOf.
                            hits.push_back({text("ObjectName"), IdOf(row), text("col1"), text("col2"), text("col3"),
                                            text("col4"), text("col5"), text("col6"), where});
                        });
    co_return hits;
}

Task<QStringList> Table::GetDistinctValues(QString tableName, QString fieldName, QString startValue, int top)
{
    // The company goes along for whatever table is named, as there is no TableInfo here to ask
    // whether it is scoped to one.
    XmlSqlBuilder request{
        .Attributes = {{"COMPANYID", QString::number(Generell::CompanyId)}},
        .CommandType = Command::SELECTDISTINCT,
        .TableName = tableName,
        .TopRows = top,
        .Parameters = {{.FieldName = fieldName, .FieldValue = startValue}},
    };
    QStringList values;
    co_await ForEachRow(std::move(request), [&](pugi::xml_node row) {
        if (const QString value = AnswerDocument::Text(row, fieldName); !value.isEmpty())
            values << value;
    });
    co_return values;
}

} // namespace korvane
