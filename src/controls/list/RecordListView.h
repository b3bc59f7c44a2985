#pragma once

#include "controls/list/MarkupList.h"
#include "store/Table.h"

namespace korvane {

/// The bare rows of a list of records, with their selection. Filters, search and counter are ListView4Selection's.
class RecordListView : public MarkupList
{
    Q_OBJECT

public:
    explicit RecordListView(const QString& name);

    /// Keeps the scroll position, and silently keeps the selection of the ids that are still there.
    void SetRecords(Records<Table> records);
    template <class R>
    void SetRecords(const Records<R>& records)
    {
        SetRecords(Records<Table>(records.begin(), records.end()));
    }
    const Records<Table>& Items() const { return m_records; }
    /// Null when no row has this id.
    TablePtr Find(int id) const;

    /// The selected record, among several the one picked last; null when there is none.
    TablePtr Current() const;
    /// In the order in which they were picked.
    Records<Table> Selected() const;
    std::vector<int> SelectedIds() const;
    /// Selects the row with this id, or none, and scrolls to it. Emits nothing.
    void Select(int id);

signals:
    /// The user has changed the selection, by mouse or keys.
    void CurrentChanged();
    /// Another set of rows is selected, for whatever reason.
    void SelectionUpdated();
    /// A double click or Enter on the selected row.
    void RowActivated();
    /// `record` is the one under the pointer, or null. The selection stays as it is.
    void RightTapped(const QPoint& globalPosition, const korvane::TablePtr& record);
    void DragRequested();

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions) override { emit DragRequested(); }

private:
    QModelIndex IndexOf(int id) const;

    Records<Table> m_records;
    bool m_silent = false;
};

} // namespace korvane
