/*
 * Keeps the rows of the filter editor and the pointers to them in step, and turns them into filter
 * items and back. Adding and removing both end in CheckRows, which derives names and remove
 * buttons from the current row count.
 */
#include "controls/filters/FilterRowList.h"

#include "ui/Layout.h"

namespace korvane {

FilterRowList::FilterRowList(const QString& name, FilterRow::Kind kind, const QString& tableName)
    : m_kind(kind), m_tableName(tableName)
{
    setObjectName(name);
    ui::Column{}.AttachTo(this);
    AddRow();
}

void FilterRowList::SetItems(const FilterDef& items)
{
    ui::ClearLayout(layout());
    m_rows.clear();
    for (const FilterItem& item : items)
        AddRow()->SetFilterItem(item);
    if (items.empty())
        AddRow();
}

FilterDef FilterRowList::Items(bool isOrFilter) const
{
    FilterDef items;
    for (const FilterRow* row : m_rows) {
        if (const auto item = row->Item())
            items.emplace_back(*item).IsOrFilter = isOrFilter;
    }
    return items;
}

FilterRow* FilterRowList::AddRow()
{
    auto* row = new FilterRow(m_kind, m_tableName, m_fields);
    connect(row, &FilterRow::AddRow, this, &FilterRowList::AddRow);
    // The connection hands over the row itself, as the signal carries no sender.
    connect(row, &FilterRow::RemoveRow, this, [this, row] { RemoveRow(row); });
    m_rows.push_back(row);
    layout()->addWidget(row);
    CheckRows();
    return row;
}

void FilterRowList::RemoveRow(FilterRow* row)
{
    std::erase(m_rows, row);
    row->hide();
    // The request comes from a signal of this very row, so its deletion waits for the event loop;
    // hiding takes it off the screen at once.
    row->deleteLater();
    CheckRows();
}

void FilterRowList::CheckRows()
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i]->setObjectName(QString("row%1").arg(i));
        m_rows[i]->SetRemoveButtonVisible(m_rows.size() > 1);
    }
}

} // namespace korvane
