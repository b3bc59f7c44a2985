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
    if (const Column* column = record->Info().Find(name); column && column->secret)
        return {};
    const QVariant value = record->GetField(name);
    return dot < 0 ? value : Follow(value.value<TablePtr>(), path.sliced(dot + 1));
}

} // namespace

Bindings BindRecord(TablePtr record)
{
    return [record = std::move(record)](const QString& path) { return Follow(record, path); };
}

Bindings BindRecords(std::map<QString, TablePtr> records, Bindings rest)
{
    return [records = std::move(records), rest = std::move(rest)](const QString& path) {
        if (const auto found = records.find(path.section(u'.', 0, 0)); found != records.end())
            return Follow(found->second, path.section(u'.', 1));
        return rest ? rest(path) : QVariant();
    };
}

} // namespace korvane
