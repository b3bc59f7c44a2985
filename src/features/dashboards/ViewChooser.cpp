/*
 * Reads view and column names from the server and turns them into entries for choice boxes.
 * Callers await one of the reads and pass the result to Offer.
 */
#include "features/dashboards/ViewChooser.h"

#include "controls/inputs/SelectBoxString.h"
#include "store/Table.h"

namespace korvane::ViewChooser {

Task<QStringList> ViewNames()
{
    QStringList names;
    for (const DummyTable& row : co_await Table::SelectView("sys.views")) {
        if (!row.texts[0].isEmpty())
            names << row.texts[0];
    }
    names.sort();
    co_return names;
}

Task<QStringList> ColumnNames(QString viewOrTable)
{
    QStringList names;
    // An empty name is answered with an empty list, without asking the server.
    if (viewOrTable.isEmpty())
        co_return names;
    for (const QString& name : co_await Table::GetViewColumns(viewOrTable)) {
        if (!name.isEmpty())
            names << name;
    }
    co_return names;
}

void Offer(SelectBoxString* box, const QStringList& texts)
{
    std::vector<DictItem> items;
    for (const QString& text : texts)
        items.push_back({.Name = text, .Value = text, .Header = text});
    box->SetMenuItems(std::move(items));
}

} // namespace korvane::ViewChooser
