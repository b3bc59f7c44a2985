#include "controls/list/RecordListView.h"

#include "ui/KeyboardRules.h"

#include <QContextMenuEvent>
#include <QScopedValueRollback>

namespace korvane {

RecordListView::RecordListView(const QString& name) : MarkupList(name)
{
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (Current())
            emit RowActivated();
    });
}

void RecordListView::SetRecords(Records<Table> records)
{
    const std::vector<int> ids = SelectedIds();
    const QSet<int> selected(ids.begin(), ids.end());
    const int currentId = ids.empty() ? 0 : Current()->Id;
    {
        const QScopedValueRollback silent(m_silent, true);
        selectionModel()->clear();
        m_records = std::move(records);
        SetRows(int(m_records.size()), [this](int row) { return BindRecord(m_records[row]); });

        QItemSelection kept;
        for (int row = 0; !selected.isEmpty() && row < RowCount(); ++row) {
            if (selected.contains(m_records[row]->Id))
                kept.append(QItemSelectionRange(model()->index(row, 0)));
        }
        if (!kept.isEmpty()) {
            // Setting the current row would scroll to it.
            setAutoScroll(false);
            selectionModel()->setCurrentIndex(IndexOf(currentId), QItemSelectionModel::NoUpdate);
            setAutoScroll(true);
            selectionModel()->select(kept, QItemSelectionModel::Select);
        }
    }
    emit SelectionUpdated();
}

QModelIndex RecordListView::IndexOf(int id) const
{
    const auto found = std::ranges::find(m_records, id, &Table::Id);
    return model()->index(int(found - m_records.begin()), 0);
}

TablePtr RecordListView::Find(int id) const
{
    const QModelIndex index = IndexOf(id);
    return index.isValid() ? m_records[index.row()] : nullptr;
}

TablePtr RecordListView::Current() const
{
    if (selectionModel()->isSelected(currentIndex()))
        return m_records[currentIndex().row()];
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? nullptr : m_records[selection.last().bottom()];
}

Records<Table> RecordListView::Selected() const
{
    Records<Table> records;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        records.push_back(m_records[index.row()]);
    return records;
}

std::vector<int> RecordListView::SelectedIds() const
{
    std::vector<int> ids;
    for (const TablePtr& record : Selected())
        ids.push_back(record->Id);
    return ids;
}

void RecordListView::Select(int id)
{
    const QScopedValueRollback silent(m_silent, true);
    const QModelIndex index = IndexOf(id);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (index.isValid())
        scrollTo(index);
    else
        selectionModel()->clear();
}

void RecordListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    MarkupList::selectionChanged(selected, deselected);
    emit SelectionUpdated();
    if (!m_silent)
        emit CurrentChanged();
}

void RecordListView::keyPressEvent(QKeyEvent* event)
{
    if (ui::keyboard::SelectCurrentFirst(this, event))
        return;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && Current())
        emit RowActivated();
    else
        MarkupList::keyPressEvent(event);
}

void RecordListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        MarkupList::mousePressEvent(event);
}

void RecordListView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = event->reason() == QContextMenuEvent::Keyboard ? currentIndex() : indexAt(event->pos());
    emit RightTapped(event->globalPos(), index.isValid() ? m_records[index.row()] : nullptr);
}

} // namespace korvane
