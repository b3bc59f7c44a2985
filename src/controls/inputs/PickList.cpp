/*
 * A flyout around a list widget whose rows stand in the same order as m_items, so that a row
 * number finds its entry. Entries are handed over, read from a table or exchanged by Replace, and
 * each way ends in Show. A click or Enter leads to PickCurrent, which closes the flyout and emits
 * Picked.
 */
#include "controls/inputs/PickList.h"

#include "controls/editor/RecordRegistry.h"
#include "ui/Labels.h"
#include "ui/StateOverlay.h"

#include <QListWidget>

namespace korvane {

PickList::PickList(std::vector<NamedItems> items, int currentId)
    : m_list(ui::Named("listview", new QListWidget)), m_state(new StateOverlay(m_list))
{
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetContent(m_list, 4);
    SetPreferredSize(320);
    connect(m_list, &QListWidget::clicked, this, &PickList::PickCurrent);
    Show(std::move(items), currentId);
}

PickList::PickList(const TableInfo& table, int currentId) : PickList(std::vector<NamedItems>())
{
    // The table is used again after the wait, so it must outlive the read.
    ReadData(&table, currentId);
}

Handler PickList::ReadData(const TableInfo* table, int currentId)
{
    const BusyScope busy(m_state);
    std::vector<NamedItems> items;
    for (const TablePtr& row : co_await Table::Select(*table))
        items.push_back({.Id = row->Id, .Name = RecordRegistry::DisplayText(*row), .TableObject = row});
    // An empty table gets no such entry, so that the list still shows as empty.
    if (table->Name() == u"KorvaneEmployee" && !items.empty())
        items.insert(items.begin(), {0, "kein Mitarbeiter"});
    Show(std::move(items), currentId);
}

void PickList::Replace(std::vector<NamedItems> items)
{
    // Show only appends to the widget, so the old rows must go first or the row numbers would no
    // longer match m_items.
    m_list->clear();
    Show(std::move(items), -1);
}

void PickList::SetBusy(bool busy)
{
    m_state->SetBusy(busy);
}

void PickList::Show(std::vector<NamedItems> items, int currentId)
{
    m_items = std::move(items);
    for (const NamedItems& item : m_items) {
        m_list->addItem(item.Name);
        if (item.Id == currentId)
            m_list->setCurrentRow(m_list->count() - 1);
    }
    m_state->SetEmpty(m_items.empty());
    constexpr int MostRows = 10;
    constexpr int EmptyHeight = 140;
    const int rows = std::min(m_list->count(), MostRows);
    // With rows of 24 pixels, three give 76 and fifty give 244, the rest being scrolled. Without
    // rows there is no size hint to go by, hence the fixed height.
    m_list->setFixedHeight(rows == 0 ? EmptyHeight : rows * m_list->sizeHintForRow(0) + 4);
}

void PickList::PickCurrent()
{
    // Once the flyout is closed, a second click or Enter picks nothing more.
    if (!IsOpen() || m_list->selectedItems().isEmpty())
        return;
    // A copy, because a handler of Picked may replace m_items.
    const NamedItems item = m_items[m_list->currentRow()];
    Close();
    emit Picked(item);
}

} // namespace korvane
