/*
 * Looks up binding paths in records. Each Bindings function owns its records, and Follow walks a
 * dotted path one name at a time through nested records.
 */
#include "ui/markup/Bindings.h"

#include "store/Table.h"

namespace korvane {
namespace {

QVariant Follow(const TablePtr& record, const QString& path)
{
    if (!record)
        return {};
    const qsizetype dot = path.indexOf(u'.');
    const QString name = dot < 0 ? path : path.first(dot);
    const Column* column = record->Info().Find(name);
    // Tested before anything is read, so a secret column yields nothing at any depth of a path.
    if (column && column->secret)
        return {};
    // A field that holds no record gives a null pointer, which ends the walk with an invalid
    // value.
    if (dot >= 0)
        return Follow(record->GetField(name).value<TablePtr>(), path.sliced(dot + 1));
    // What a row shows of a code is its text, and of a date without time of day the day alone.
    if (column && !column->shownAs.isEmpty())
        return record->GetField(column->shownAs);
    if (column && column->dateOnly && column->type == ColumnType::DateTime) {
        const auto time = column->In<LocalTime>(*record);
        return time.IsSet() ? QVariant(time.ToQDate()) : QVariant(QString(""));
    }
    return record->GetField(name);
}

} // namespace

Bindings BindRecord(TablePtr record)
{
    return [record = std::move(record)](const QString& path) { return Follow(record, path); };
}

Bindings BindRecords(std::map<QString, TablePtr> records, Bindings rest)
{
    return [records = std::move(records), rest = std::move(rest)](const QString& path) {
        // The first name picks the record: "KorvaneOrders.ContractNumber" looks up ContractNumber
        // in KorvaneOrders.
        if (const auto found = records.find(path.section(u'.', 0, 0)); found != records.end())
            return Follow(found->second, path.section(u'.', 1));
        return rest ? rest(path) : QVariant();
    };
}

} // namespace korvane
