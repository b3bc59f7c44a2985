#include "features/crm/CrmCsv.h"

#include "ui/Desktop.h"

namespace korvane {

namespace {

/// Only a ";" or a line break would move the fields after it; any other text, quotes included, stays as it is.
QString Field(QString text)
{
    if (!text.contains(u';') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + text.replace(u'"', "\"\"") + u'"';
}

} // namespace

CsvWriter CrmCsv(const TableInfo& table, const Records<Table>& records, std::vector<QString> columns)
{
    if (columns.empty()) {
        for (const Column& column : table.Properties()) {
            if (!column.secret)
                columns.push_back(column.name);
        }
        // The lists have always given the dates of a change before the users.
        const auto createdBy = std::ranges::find(columns, QString("CreatedBy"));
        const auto modified = std::ranges::find(columns, QString("Modified"));
        if (createdBy != columns.end() && modified == createdBy + 1)
            std::iter_swap(createdBy, modified);
    }
    CsvWriter csv(CsvWriter::Quoting::Never);
    csv.AddLine(QStringList(columns.begin(), columns.end()));
    for (const TablePtr& record : records) {
        QStringList fields;
        for (const QString& column : columns)
            fields << Field(DefaultText(record->GetField(column)));
        csv.AddLine(fields);
    }
    return csv;
}

Task<bool> SaveCrmCsv(CsvWriter csv)
{
    const QString path = co_await Desktop::Current().PickSaveFile("export.csv", "CSV (*.csv)");
    if (path.isEmpty())
        co_return false;
    csv.Save(path);
    co_return true;
}

} // namespace korvane
