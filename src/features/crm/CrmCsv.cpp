#include "features/crm/CrmCsv.h"

#include "ui/Desktop.h"

namespace korvane {

CsvWriter CrmCsv(const TableInfo& table, const Records<Table>& records)
{
    std::vector<QString> columns;
    for (const Column& column : table.Properties()) {
        if (!column.secret)
            columns.push_back(column.name);
    }
    CsvWriter csv;
    csv.AddLine(QStringList(columns.begin(), columns.end()));
    for (const TablePtr& record : records) {
        QStringList fields;
        for (const QString& column : columns)
            fields << record->FieldText(column);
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
